/* Starts a program and prints the seconds from its start to the moment the
 * X server maps its first top-level window, then ends the program.
 *
 * It asks the X server itself rather than polling a window list: every
 * window created at the root is watched for its own MapNotify, so the time
 * is that of the map, not of the next poll. Windows that bypass the window
 * manager (menus, tooltips, Wine's hidden helpers) are not "shown" and are
 * left out. Usage: mapwait TIMEOUT_SECONDS PROGRAM [ARGS...]
 * Exit status 0 with the seconds on stdout; 1 on a timeout or an error. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <sys/wait.h>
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

static void end_child(pid_t child) {
  kill(child, SIGKILL);
  while (waitpid(child, NULL, 0) < 0 && errno == EINTR) {
  }
}

int main(int argc, char **argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: mapwait TIMEOUT_SECONDS PROGRAM [ARGS...]\n");
    return 1;
  }
  double timeout = atof(argv[1]);
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "mapwait: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  /* The selection must be in force before the program can make a window. */
  XSync(display, False);

  double start = now();
  pid_t child = fork();
  if (child < 0) {
    perror("mapwait: fork");
    return 1;
  }
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    perror("mapwait: exec");
    _exit(127);
  }

  struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  double mapped = -1;
  while (mapped < 0) {
    while (mapped < 0 && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
          !event.xcreatewindow.override_redirect) {
        Window window = event.xcreatewindow.window;
        XSelectInput(display, window, StructureNotifyMask);
        /* It may have been mapped before the selection reached the server. */
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped) {
          mapped = now();
        }
      } else if (event.type == MapNotify && event.xmap.event == event.xmap.window &&
                 !event.xmap.override_redirect) {
        mapped = now();
      }
    }
    if (mapped >= 0) break;
    double left = start + timeout - now();
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      fprintf(stderr, "mapwait: %s ended without showing a window\n", argv[2]);
      return 1;
    }
    if (left <= 0) {
      fprintf(stderr, "mapwait: %s showed no window in %g s\n", argv[2], timeout);
      end_child(child);
      return 1;
    }
    poll(&connection, 1, left > 0.1 ? 100 : (int)(left * 1000) + 1);
  }
  printf("%.4f\n", mapped - start);
  fflush(stdout);
  end_child(child);
  XCloseDisplay(display);
  return 0;
}
