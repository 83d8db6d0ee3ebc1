#pragma once

#include <string>
#include <vector>

// The boards both solvers' benchmarks measure on.

struct CorpusBoard {
  const char* name;
  std::vector<std::string> rows;
};

// Boards found by random building and climbing towards long solutions, kept
// as text so that the corpus never changes. The numbers are solution lengths.
inline const std::vector<CorpusBoard> kCorpus6 = {
    {"easy-9", {"ABBCC.", "A.D.EE", "RRD.EE", "..DFFF", "GGG...", "HHH..."}},
    {"medium-14", {".AA.B.", "....BC", "RRDDBC", "..DDEE", "FGGHHH", "FGG.II"}},
    {"hard-33", {"AAA..B", "..CDDB", "RRCEFF", "..GEFF", "..G.HH", "..IIJJ"}},
    {"unsolvable", {"II..FF", "...G..", "ERRGBB", "E.HH..", "...CCA", "DD.CCA"}},
    {"at-limit", {"FF..HC", "FF..HC", "RR.GGC", "DD.GGC", "B.AAA.", "B.EE.."}},
};

inline const std::vector<CorpusBoard> kCorpus8 = {
    {"easy", {"........", "..AA....", "...B....", "RR.B....", "...B....", "........", "..DD....", "........"}},
    {"unsolvable", {"AABCCDDE", "..BFF.GE", "..H.IIGE", "RRHJIIGE", "KLHJ.MMM", "KLHJNOOO", "PQ.JNSSZ", "PQTT.SSZ"}},
    {"hard-21", {"AABCCDDE", "..BFF.GE", "..H.IIGE", "RRHJIIGE", "KLHJ.MMM", "KLHJNOOO", "PQ.JNSS.", "PQTT.SS."}},
    {"hard-31", {"ABBCCDEF", "A.GGGDEF", "A.HIJDEF", "RRHIJDEF", "KKHIJLL.", ".MNN.LL.", "OMNN.PP.", "OM..QQQ."}},
};
