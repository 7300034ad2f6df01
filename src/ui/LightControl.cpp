/*
 * Changes of place, visibility, text or bitmap draw nothing themselves: they mark the control's
 * rectangle stale in its container, and Paint later fills it. Paint ignores the visible flag, so
 * its caller must check it.
 */
#include "ui/LightControl.h"

#include "common/Rounding.h"

namespace mirel::ui {

void LightControl::SetPosition(float left, float top) {
  // A hidden control draws nothing where it was or where it goes: asking
  // for those paints would only cost, as start-up's scaling of eleven
  // hidden controls showed.
  if (visible_) Invalidate();
  left_ = left;
  top_ = top;
  if (visible_) Invalidate();
}

void LightControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Invalidate();
}

RECT LightControl::PixelRect() const {
  // Only the corner is rounded: left 10.4 and width 32 give 10 to 42.
  LONG x = static_cast<LONG>(RoundHalfEven(left_));
  LONG y = static_cast<LONG>(RoundHalfEven(top_));
  return RECT{x, y, x + width_, y + height_};
}

void LightControl::Invalidate() const {
  // Given a null window, InvalidateRect would redraw every window on the screen.
  if (!container_) return;
  RECT rect = PixelRect();
  InvalidateRect(container_, &rect, FALSE);
}

void ImageControl::SetBitmap(UniqueBitmap bitmap) {
  // Still the old size here, so a smaller picture leaves no remnant of a larger one.
  Invalidate();
  bitmap_ = std::move(bitmap);
  BITMAP info{};
  if (bitmap_ && GetObjectA(bitmap_.Get(), sizeof info, &info)) {
    SetSize(info.bmWidth, info.bmHeight);
  } else {
    SetSize(0, 0);
  }
  Invalidate();
}

void ImageControl::Paint(HDC dc) const {
  if (!bitmap_) return;
  UniqueMemoryDc source(CreateCompatibleDC(dc));
  if (!source) return;
  // Destroyed before source, so the bitmap is deselected before its context is deleted.
  SelectedObject selected(source.Get(), bitmap_.Get());
  RECT rect = PixelRect();
  BitBlt(dc, rect.left, rect.top, Width(), Height(), source.Get(), 0, 0, SRCCOPY);
}

LabelControl::LabelControl(int width, int height, UniqueFont font, COLORREF colour)
    : font_(std::move(font)), colour_(colour) {
  SetSize(width, height);
}

void LabelControl::SetText(const std::string& text) {
  text_ = text;
  Invalidate();
}

void LabelControl::Paint(HDC dc) const {
  if (text_.empty()) return;
  SelectedObject selected(dc, font_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour_);
  RECT rect = PixelRect();
  // Wrapped lines below the fixed height are clipped.
  DrawTextA(dc, text_.c_str(), static_cast<int>(text_.size()), &rect,
            DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
}

}  // namespace mirel::ui
