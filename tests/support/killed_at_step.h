#pragma once
// A kill, or a power cut, at a chosen file step: a child runs the work,
// stops for good before that step, and is killed there. Or that step
// fails (a failed read, a full disk), and the work goes on.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "core/dialogs.h"
#include "platform/files.h"

namespace sorvanta::test {

// Runs prepare, then body, in a child killed before the body's file step
// number step (from 0, as SetAtomicWriteFaultForTests sees them): true;
// false when the body ended first, or no child could be made.
inline bool KilledAtStep(int step, const std::function<void()>& prepare, const std::function<void()>& body) {
  int stopped[2];
  if (::pipe(stopped) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(stopped[0]);
    if (prepare) prepare();
    int n = 0;
    SetAtomicWriteFaultForTests([&](const std::string&) {
      if (n++ == step && ::write(stopped[1], "", 1) == 1)
        for (;;) ::pause();
      return false;
    });
    body();
    ::_exit(0);
  }
  ::close(stopped[1]);
  char told = 1;
  const bool killed = child > 0 && ::read(stopped[0], &told, 1) == 1;
  ::close(stopped[0]);
  if (child > 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  return killed;
}

// Runs prepare, then body with its file step number step failing with
// errno cause (EIO, ENOSPC); true when the body came to that step. What
// waits to be told is dropped unanswered, as a quit with it up drops it.
inline bool FailedAtStep(int step, int cause, const std::function<void()>& prepare,
                         const std::function<void()>& body) {
  if (prepare) prepare();
  int n = 0;
  SetAtomicWriteFaultForTests([&](const std::string&) {
    errno = cause;
    return n++ == step;
  });
  body();
  SetAtomicWriteFaultForTests(nullptr);
  while (messageWaiting()) takeWaitingMessage();
  return n > step;
}

// A kill at step (cause 0), or step failing with cause.
inline bool CutAtStep(int step, int cause, const std::function<void()>& prepare, const std::function<void()>& body) {
  return cause ? FailedAtStep(step, cause, prepare, body) : KilledAtStep(step, prepare, body);
}

}  // namespace sorvanta::test
