// A photograph as a camera gives it, made for tests of pictures that are
// written and read: colours running across the picture, with a little
// grain, so that no writer takes it for a drawing.
#pragma once

#include <QImage>
#include <QRandomGenerator>
#include <algorithm>

namespace apoio {

inline QImage Fotografia(int w, int h, quint32 semente) {
  QImage img(w, h, QImage::Format_RGB32);
  QRandomGenerator gerador(semente);
  for (int y = 0; y < h; ++y) {
    QRgb* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int grao = int(gerador.bounded(17)) - 8;
      linha[x] = qRgb(std::clamp(x * 255 / w + grao, 0, 255), std::clamp(y * 255 / h + grao, 0, 255),
                      std::clamp(128 + grao, 0, 255));
    }
  }
  return img;
}

}  // namespace apoio
