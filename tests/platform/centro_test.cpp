// Centring a window on the screen: the frame's margins counted where a
// window manager gives one, none where there is none; and a window centred
// on each showing.
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include "platform/escala.h"
#include "support/aplicacao.h"
#include "support/modal.h"

namespace {

struct CasoCentro {
  const char* nome;
  QRect tela;
  QSize janela;
  QMargins moldura;
  QPoint esperada;
};

void PrintTo(const CasoCentro& c, std::ostream* os) { *os << c.nome; }

class Centro : public ::testing::TestWithParam<CasoCentro> {};

// The frame a window manager like openbox draws: a border of one pixel, a
// title bar and a handle at the bottom.
const QMargins kMolduraOpenbox(1, 22, 1, 5);

INSTANTIATE_TEST_SUITE_P(
    Telas, Centro,
    ::testing::Values(
        // Without a window manager the window itself is centred.
        CasoCentro{"escolha_1024x768_sem_moldura", {0, 0, 1024, 768}, {504, 319}, {}, {260, 224}},
        CasoCentro{"config_1366x768_sem_moldura", {0, 0, 1366, 768}, {423, 206}, {}, {471, 281}},
        CasoCentro{"escolha_1920x1080_sem_moldura", {0, 0, 1920, 1080}, {945, 598}, {}, {487, 241}},
        // With one, the frame is centred: its top left is where the window
        // goes.
        CasoCentro{"escolha_1024x768_com_moldura", {0, 0, 1024, 768}, {504, 319}, kMolduraOpenbox, {259, 211}},
        CasoCentro{"config_1366x768_com_moldura", {0, 0, 1366, 768}, {423, 206}, kMolduraOpenbox, {470, 267}},
        CasoCentro{"escolha_1920x1080_com_moldura", {0, 0, 1920, 1080}, {945, 598}, kMolduraOpenbox, {486, 227}},
        // A screen right of another, and a window larger than the screen.
        CasoCentro{"segunda_tela", {1024, 0, 800, 600}, {400, 300}, {}, {1224, 150}},
        CasoCentro{"maior_que_a_tela", {0, 0, 640, 480}, {700, 500}, {}, {-30, -10}}),
    [](const ::testing::TestParamInfo<CasoCentro>& info) { return std::string(info.param.nome); });

TEST_P(Centro, PosicaoDaMolduraCentrada) {
  const CasoCentro& c = GetParam();
  const QPoint p = platform::PosicaoCentrada(c.tela, c.janela, c.moldura);
  EXPECT_EQ(p, c.esperada);
  // The frame's centre is the screen's, within the pixel an odd size leaves.
  const QRect moldura(p, c.janela.grownBy(c.moldura));
  EXPECT_LE(std::abs(moldura.center().x() - c.tela.center().x()), 1);
  EXPECT_LE(std::abs(moldura.center().y() - c.tela.center().y()), 1);
}

// A dialog shown, hidden, moved and shown again sits centred each time,
// and not where a guess at a frame that is not there would put it (10
// pixels left of and 40 above the centre).
TEST(CentraNaTela, CadaVezQueAJanelaAparece) {
  apoio::Aplicacao();
  platform::DefineTela({800, 600, 96});
  {
    QDialog dono;
    dono.setGeometry(0, 0, 300, 200);
    dono.show();
    QDialog d(&dono);
    d.resize(301, 151);
    platform::CentraNaTela(&d);
    for (int vez = 0; vez < 2; ++vez) {
      d.show();
      ASSERT_TRUE(apoio::Espera([&] { return d.isVisible(); }));
      QCoreApplication::processEvents();
      EXPECT_EQ(d.geometry().topLeft(), QPoint(249, 224)) << "showing " << vez;
      d.hide();
      d.move(3, 4);
    }
  }
  platform::UsaTelaReal();
}

}  // namespace
