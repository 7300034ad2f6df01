#pragma once
// Windowless controls drawn by the picture box that holds them: images and
// the transparent label. Their left and top are in the container's units
// (pixels in a picture box), kept as fractions because the scaling routine
// multiplies them; they are drawn and hit at the nearest whole pixel.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/Gdi.h"

namespace mirel::ui {

class LightControl {
 public:
  virtual ~LightControl() = default;

  float Left() const { return left_; }
  float Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Visible() const { return visible_; }

  void SetPosition(float left, float top);
  void SetVisible(bool visible);

  // The pixel rectangle the control covers in its container.
  RECT PixelRect() const;

  virtual void Paint(HDC dc) const = 0;

  std::function<void()> onClick;
  std::function<void(float x, float y)> onMouseMove;

  // Set by the picture box that holds the control, so that a change of
  // place or visibility repaints it.
  void AttachTo(HWND container) { container_ = container; }

 protected:
  void SetSize(int width, int height) { width_ = width; height_ = height; }
  void Invalidate() const;

 private:
  float left_ = 0;
  float top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  HWND container_ = nullptr;
};

class ImageControl : public LightControl {
 public:
  // Takes the bitmap's size, as an image that is not stretched does.
  void SetBitmap(UniqueBitmap bitmap);
  void Paint(HDC dc) const override;

 private:
  UniqueBitmap bitmap_;
};

class LabelControl : public LightControl {
 public:
  LabelControl(int width, int height, UniqueFont font, COLORREF colour);
  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }
  void Paint(HDC dc) const override;

 private:
  std::string text_;
  UniqueFont font_;
  COLORREF colour_;
};

}  // namespace mirel::ui
