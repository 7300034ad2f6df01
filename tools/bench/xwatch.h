/* What the benchmark's two X clients (startup/paintwait.c and
 * window/boxwait.c) share: a clock, a display whose root reports every
 * window made at it, and the command they time, started only once that
 * report is in force. */
#ifndef MIREL_BENCH_XWATCH_H
#define MIREL_BENCH_XWATCH_H

#include <X11/Xlib.h>
#include <stdio.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* A window can vanish between its CreateNotify and our request about it;
 * that is no error of ours. */
static int ignore_errors(Display *display, XErrorEvent *error) {
  (void)display;
  (void)error;
  return 0;
}

/* The display, with its root's windows reported (who names the tool in
 * its messages); NULL, having said so, when there is none. */
static Display *watch_root(const char *who, Window *root) {
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "%s: cannot open the display\n", who);
    return NULL;
  }
  XSetErrorHandler(ignore_errors);
  *root = DefaultRootWindow(display);
  XSelectInput(display, *root, SubstructureNotifyMask);
  /* The selection must be in force before the command can make a window. */
  XSync(display, False);
  return display;
}

/* Starts command[0] with its arguments; the child's pid, or -1 having said
 * why. */
static pid_t start_command(Display *display, char **command, const char *who) {
  pid_t child = fork();
  if (child < 0) {
    fprintf(stderr, "%s: ", who);
    perror("fork");
    return -1;
  }
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(command[0], command);
    fprintf(stderr, "%s: ", who);
    perror("exec");
    _exit(127);
  }
  return child;
}

#endif
