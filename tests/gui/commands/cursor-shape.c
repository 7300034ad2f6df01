/* Prints the pointer's shape as the X server shows it now: its size, hot
 * spot and a checksum of its pixels, so that a test can tell one shape
 * from another without knowing either. Usage: cursor-shape (on $DISPLAY).
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main(void) {
  Display *display = XOpenDisplay(NULL);
  if (!display) return 1;
  XFixesCursorImage *image = XFixesGetCursorImage(display);
  if (!image) return 1;
  unsigned long sum = 0;
  for (int i = 0; i < image->width * image->height; ++i) sum = sum * 31 + (unsigned long)image->pixels[i];
  printf("%dx%d+%d+%d %lx\n", image->width, image->height, image->xhot, image->yhot, sum);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
