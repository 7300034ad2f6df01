/* Runs a command (a key press given to a window, say) and prints the
 * seconds from just before it to the moment the X server maps a new
 * top-level window of the name given: the box that a program shows when
 * the work the key started is done. Windows mapped before the command do
 * not count, even of that name: a box that asked the question answered by
 * the key is not the one that reports.
 * Usage: boxwait TIMEOUT_SECONDS NAME -- COMMAND [ARGS...]
 * Exit status 0 with the seconds on stdout; 1 on a timeout or an error. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "../xwatch.h"

static int named(Display *display, Window window, const char *name) {
  char *title = NULL;
  int same = XFetchName(display, window, &title) && title && strcmp(title, name) == 0;
  if (title) XFree(title);
  return same;
}

int main(int argc, char **argv) {
  if (argc < 5 || strcmp(argv[3], "--") != 0) {
    fprintf(stderr, "usage: boxwait TIMEOUT_SECONDS NAME -- COMMAND [ARGS...]\n");
    return 1;
  }
  double timeout = atof(argv[1]);
  const char *name = argv[2];
  Window root;
  Display *display = watch_root("boxwait", &root);
  if (!display) return 1;

  double start = now();
  pid_t child = start_command(display, argv + 4, "boxwait");
  if (child < 0) return 1;

  double shown = -1;
  while (shown < 0) {
    while (shown < 0 && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
          !event.xcreatewindow.override_redirect) {
        /* Created after the command began: its map is the one. */
        XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask | PropertyChangeMask);
      } else if (event.type == MapNotify && event.xmap.event == event.xmap.window &&
                 !event.xmap.override_redirect && named(display, event.xmap.window, name)) {
        shown = now();
      } else if (event.type == PropertyNotify && event.xproperty.atom == XA_WM_NAME &&
                 named(display, event.xproperty.window, name)) {
        /* Named only once mapped: shown as it takes the name. */
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xproperty.window, &attributes) &&
            attributes.map_state != IsUnmapped) {
          shown = now();
        }
      }
    }
    if (shown >= 0) break;
    double left = start + timeout - now();
    if (left <= 0) {
      fprintf(stderr, "boxwait: no window \"%s\" in %g s\n", name, timeout);
      return 1;
    }
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, left > 0.1 ? 100 : (int)(left * 1000) + 1);
  }
  while (waitpid(child, NULL, 0) < 0 && errno == EINTR) {
  }
  printf("%.4f\n", shown - start);
  fflush(stdout);
  XCloseDisplay(display);
  return 0;
}
