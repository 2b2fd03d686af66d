// Runs a program as a job of its own in the foreground of the terminal, as a
// shell with job control does, so the terminal's suspend key stops it (a
// session leader's own group would be orphaned and never stop). Writes the
// job's process id to job.pid in the current directory and ends with its
// exit status once it has ended.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: job_control PROGRAM [ARG...]\n");
    return 2;
  }
  std::signal(SIGTTOU, SIG_IGN);
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    std::signal(SIGTTOU, SIG_DFL);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  setpgid(child, child);
  tcsetpgrp(STDIN_FILENO, child);
  if (FILE* f = std::fopen("job.pid", "w")) {
    std::fprintf(f, "%d\n", int(child));
    std::fclose(f);
  }
  for (;;) {
    int status;
    if (waitpid(child, &status, 0) < 0) return 2;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  }
}
