/* Starts a program and prints the seconds from its start to the moment its
 * first top-level window shows what it paints: the window is mapped and
 * each of the points given has its colour. Then ends the program.
 *
 * The map is the X server's own MapNotify of each window created at the
 * root; from then on the points are read from the window's pixels, a
 * millisecond apart, until all match. Windows that bypass the window
 * manager (menus, tooltips, Wine's hidden helpers) are left out.
 * Usage: paintwait TIMEOUT_SECONDS X,Y,RRGGBB [X,Y,RRGGBB...] -- PROGRAM [ARGS...]
 * (points in pixels of the window's client area, colours in hexadecimal).
 * Exit status 0 with the seconds on stdout; 1 on a timeout or an error. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "../xwatch.h"

#define MAX_POINTS 16

struct point {
  int x, y;
  unsigned long rgb;
};

static void end_child(pid_t child) {
  kill(child, SIGKILL);
  while (waitpid(child, NULL, 0) < 0 && errno == EINTR) {
  }
}

/* Whether every point of the window has its colour now. A window of
 * another depth than the screen's, or one not viewable yet, has none. */
static int painted(Display *display, Window window, const struct point *points, int count) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
  for (int i = 0; i < count; ++i) {
    if (points[i].x >= attributes.width || points[i].y >= attributes.height) return 0;
    XImage *image = XGetImage(display, window, points[i].x, points[i].y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    if ((pixel & 0xffffff) != points[i].rgb) return 0;
  }
  return 1;
}

int main(int argc, char **argv) {
  if (argc < 5) {
    fprintf(stderr, "usage: paintwait TIMEOUT_SECONDS X,Y,RRGGBB... -- PROGRAM [ARGS...]\n");
    return 1;
  }
  double timeout = atof(argv[1]);
  struct point points[MAX_POINTS];
  int count = 0, program = 0;
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      program = i + 1;
      break;
    }
    if (count == MAX_POINTS || sscanf(argv[i], "%d,%d,%lx", &points[count].x, &points[count].y,
                                      &points[count].rgb) != 3) {
      fprintf(stderr, "paintwait: bad point %s\n", argv[i]);
      return 1;
    }
    ++count;
  }
  if (!program || program >= argc || count == 0) {
    fprintf(stderr, "paintwait: no points or no program\n");
    return 1;
  }
  Window root;
  Display *display = watch_root("paintwait", &root);
  if (!display) return 1;

  double start = now();
  pid_t child = start_command(display, argv + program, "paintwait");
  if (child < 0) return 1;

  Window shown = 0;
  double done = -1;
  while (done < 0) {
    while (!shown && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
          !event.xcreatewindow.override_redirect) {
        Window window = event.xcreatewindow.window;
        XSelectInput(display, window, StructureNotifyMask);
        /* It may have been mapped before the selection reached the server. */
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped) {
          shown = window;
        }
      } else if (event.type == MapNotify && event.xmap.event == event.xmap.window &&
                 !event.xmap.override_redirect) {
        shown = event.xmap.window;
      }
    }
    if (shown && painted(display, shown, points, count)) {
      done = now();
      break;
    }
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      fprintf(stderr, "paintwait: %s ended without showing a painted window\n", argv[program]);
      return 1;
    }
    double left = start + timeout - now();
    if (left <= 0) {
      fprintf(stderr, "paintwait: %s showed no painted window in %g s\n", argv[program], timeout);
      end_child(child);
      return 1;
    }
    /* Before the map, the server's word; after it, a look each millisecond. */
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, shown ? 1 : (left > 0.1 ? 100 : (int)(left * 1000) + 1));
  }
  printf("%.4f\n", done - start);
  fflush(stdout);
  end_child(child);
  XCloseDisplay(display);
  return 0;
}
