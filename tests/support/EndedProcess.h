#pragma once

#include <sys/wait.h>
#include <unistd.h>

// The id of a process that has ended (and been reaped): the writer of a
// leftover temporary file that nobody is writing any more.
inline pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}
