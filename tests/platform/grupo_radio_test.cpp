// The radio group as it is drawn: its caption stands on the frame's top
// line, the line broken beneath it, as a framed group's caption does.
#include "platform/grupo_radio.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/fonte.h"
#include "support/aplicacao.h"

namespace {

const QColor kFundo(0, 0, 128);    // navy, as the exercise windows have it
const QColor kTexto(0, 255, 255);  // aqua

// The group drawn over the navy background it lies on.
QImage Desenho(platform::GrupoRadio& grupo) {
  QImage img(grupo.size(), QImage::Format_RGB32);
  img.fill(kFundo);
  grupo.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
  return img;
}

bool Fundo(const QImage& img, int x, int y) { return img.pixelColor(x, y) == kFundo; }

// Where the caption's letters are: the rows and columns of pixels close to
// the text colour.
QRect Letras(const QImage& img) {
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() < 80 && c.green() > 160 && c.blue() > 160) r |= QRect(x, y, 1, 1);
    }
  return r;
}

class GrupoRadioTeste : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { apoio::Aplicacao(); }
};

TEST_P(GrupoRadioTeste, TituloSobreALinhaDeCimaDaMoldura) {
  const int pixels = GetParam();
  for (const char* titulo : {" Opções ", " Respostas "}) {
    SCOPED_TRACE(titulo);
    platform::GrupoRadio grupo(QString::fromUtf8(titulo), {"", "", "", ""}, 2);
    grupo.setFont(platform::FonteDesenho("Times New Roman", pixels, true));
    platform::CorDoTexto(&grupo, kTexto);
    grupo.resize(606 * pixels / 20, 229 * pixels / 20);
    const QImage img = Desenho(grupo);

    // The frame's top line: the first row, right of the caption, that is
    // not background.
    const int x = img.width() * 3 / 4;
    int linha = -1;
    for (int y = 0; y < img.height() && linha < 0; ++y)
      if (!Fundo(img, x, y)) linha = y;
    ASSERT_GE(linha, 0);

    // The caption's letters stand across that line, at the frame's left.
    const QRect letras = Letras(img);
    ASSERT_FALSE(letras.isEmpty());
    EXPECT_LT(letras.top(), linha);
    EXPECT_GT(letras.bottom(), linha);
    EXPECT_LT(letras.left(), pixels * 2);
    // The line is broken beneath the caption: no line pixel between the
    // letters on that row.
    int sobLetras = 0;
    for (int cx = letras.left(); cx <= letras.right(); ++cx) {
      const QColor c = img.pixelColor(cx, linha);
      // The background, the letters and their blends have no red; the
      // frame's grey lines have.
      if (c.red() > 40) ++sobLetras;
    }
    EXPECT_EQ(sobLetras, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, GrupoRadioTeste, ::testing::Values(20, 45));

}  // namespace
