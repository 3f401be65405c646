// The counters "Acertos" and "Erros" of the exercise windows that judge with
// "Pronto": their boxes and alignment as each window's design has them, and
// a count that outgrows its box still shown whole.
#include <functional>

#include "apoio_atividades.h"
#include "player/activities/assoc.h"
#include "player/activities/frases.h"
#include "player/activities/testes.h"
#include "player/activities/vf.h"

namespace {

using apoio::Frase;

struct CasoContadores {
  const char* janela;
  std::function<zelmo::TfrmExercicio*()> cria;
  QRect acertos;
  QRect erros;
  Qt::Alignment alinhamento;
};

void PrintTo(const CasoContadores& c, std::ostream* os) { *os << c.janela; }

class Contadores : public apoio::AtividadeTeste, public ::testing::WithParamInterface<CasoContadores> {};

TEST_P(Contadores, CaixasEAlinhamentoDoDesenho) {
  const CasoContadores& c = GetParam();
  std::unique_ptr<zelmo::TfrmExercicio> j(c.cria());
  EXPECT_EQ(j->lblAcertos->geometry(), c.acertos);
  EXPECT_EQ(j->lblErros->geometry(), c.erros);
  for (QLabel* l : {j->lblAcertos, j->lblErros}) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, c.alinhamento);
    // "Acertos: 0" and "Erros: 0" fit their boxes.
    EXPECT_LE(l->sizeHint().width(), l->width());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Janelas, Contadores,
    ::testing::Values(
        CasoContadores{"assoc", [] { return new zelmo::TfrmAssoc; }, {232, 10, 73, 20}, {332, 10, 59, 20},
                       Qt::AlignHCenter},
        CasoContadores{"frases", [] { return new zelmo::TfrmFrases; }, {280, 10, 73, 20}, {388, 10, 59, 20},
                       Qt::AlignLeft},
        CasoContadores{"testes", [] { return new zelmo::TfrmTestes; }, {232, 10, 73, 20}, {340, 10, 59, 20},
                       Qt::AlignLeft},
        CasoContadores{"vf", [] { return new zelmo::TfrmVF; }, {272, 10, 73, 20}, {364, 10, 59, 20},
                       Qt::AlignLeft}),
    [](const auto& info) { return std::string(info.param.janela); });

// Twelve wrong presses: "Erros: 12" is wider than the design's box, which
// grows to the right from where it stands.
class Contagem : public apoio::AtividadeTeste {};

TEST_F(Contagem, MaiorQueACaixaApareceInteira) {
  Frases("f.fse", {Frase("O sangue é ________.", "vermelho", "azul", "verde", "amarelo")});
  Pagina(7, "f.fse");
  auto f = Abre<zelmo::TfrmFrases>();
  const int errada = f->jogo()->correta() == 1 ? 2 : 1;
  f->Op(errada)->clicked();
  for (int k = 0; k < 12; ++k) f->btnPronto->click();
  ASSERT_EQ(f->lblErros->text(), "Erros: 12");
  EXPECT_EQ(f->lblErros->x(), 388);
  EXPECT_GE(f->lblErros->width(), f->lblErros->sizeHint().width());
}

}  // namespace
