# Turns a program's --help text into the body of a manual page, so the page
# says what the program says and cannot fall behind it.
#
# The help's layout is the contract: a "usage:" line (continued by indented
# lines), then blocks parted by blank lines. A block whose first line starts
# with "  -" lists options, one a line with its text two spaces on and longer
# texts continued by deeper indented lines; a block of unindented lines is a
# paragraph, filled by the page; any other block is kept as laid out.
#
# Variables: synopsis=1 puts the usage under SYNOPSIS (else it stays a
# preformatted block); description and options name the sections opened
# before the first paragraph and the first option list ("" for none);
# skiplaidout=1 drops the laid-out blocks (a command list the page details).

function esc(s) {
  gsub(/\\/, "\\e", s)
  if (s ~ /^[.']/) s = "\\&" s
  return s
}
function optname(s) {
  gsub(/-/, "\\-", s)
  return s
}
function flush(   i, n, line, term, text, cut, name, arg) {
  n = count
  count = 0
  if (n == 0) return
  if (kind == "usage") {
    if (synopsis) print ".SH SYNOPSIS"
    else print ".PP"
    print ".nf"
    for (i = 1; i <= n; i++) {
      line = lines[i]
      if (i == 1) sub(/^usage: /, "", line)
      else sub(/^       /, "", line)
      print esc(line)
    }
    print ".fi"
    return
  }
  if (lines[1] ~ /^  -/) {
    if (options != "" && !openedOptions) { print ".SH " options; openedOptions = 1 }
    for (i = 1; i <= n; i++) {
      line = lines[i]
      if (line ~ /^  -/) {
        line = substr(line, 3)
        cut = index(line, "  ")
        if (cut) { term = substr(line, 1, cut - 1); text = substr(line, cut) }
        else { term = line; text = "" }
        sub(/^ +/, "", text)
        name = term; arg = ""
        if (index(term, " ")) { name = substr(term, 1, index(term, " ") - 1); arg = substr(term, index(term, " ") + 1) }
        print ".TP"
        if (arg != "") print "\\fB" optname(name) "\\fR \\fI" esc(arg) "\\fR"
        else print "\\fB" optname(name) "\\fR"
        if (text != "") print esc(text)
      } else {
        sub(/^ +/, "", line)
        print esc(line)
      }
    }
    return
  }
  laidout = 0
  for (i = 1; i <= n; i++) if (lines[i] ~ /^ /) laidout = 1
  if (laidout && skiplaidout) return
  if (description != "" && !openedDescription) { print ".SH " description; openedDescription = 1 }
  print ".PP"
  if (laidout) print ".nf"
  for (i = 1; i <= n; i++) print esc(lines[i])
  if (laidout) print ".fi"
}
BEGIN { count = 0; kind = "" }
NR == 1 && /^usage: / { kind = "usage"; lines[++count] = $0; next }
kind == "usage" && /^ / { lines[++count] = $0; next }
/^$/ { flush(); kind = ""; next }
{ if (kind == "usage") { flush(); kind = "" } lines[++count] = $0 }
END { flush() }
