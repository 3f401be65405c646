// The HTML-tests editor's page list: only an entry picked from the list is
// a page.  A name typed into its field is never completed into an entry's
// name, chooses no entry when the typing ends, and is not stored.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "activities/teste_html_apoio.h"
#include "apoio_testes2.h"

namespace {

struct CasoDigitado {
  const char* nome;
  const char* digitado;
  Qt::Key fim;  // Enter, or Tab to leave the field
};

void PrintTo(const CasoDigitado& c, std::ostream* os) { *os << c.nome; }

class PaginaDigitada : public teste::EditTshTeste, public ::testing::WithParamInterface<CasoDigitado> {
 protected:
  void SetUp() override {
    EditTshTeste::SetUp();
    Cria(QStringLiteral("t.tsh"),
         apoio::TesteHTML("q1.htm", 3, 1).ParaBytes() + apoio::TesteHTML("Q2.html", 2, 0).ParaBytes());
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(apoio::Espera([this] { return frm->isActiveWindow(); }));
    ASSERT_EQ(frm->cboArquivo->currentText(), "q1.htm");
    frm->cboArquivo->setFocus();
  }
};

TEST_P(PaginaDigitada, NaoEscolheNemGuarda) {
  const CasoDigitado& c = GetParam();
  frm->cboArquivo->lineEdit()->selectAll();
  QTest::keyClicks(frm->cboArquivo, QString::fromLatin1(c.digitado));
  // What was typed, not completed into an entry's name.
  EXPECT_EQ(frm->cboArquivo->lineEdit()->text(), QString::fromLatin1(c.digitado));
  QTest::keyClick(frm->cboArquivo, c.fim);
  if (c.fim == Qt::Key_Tab) {
    // The field was left.
    EXPECT_FALSE(frm->cboArquivo->hasFocus() || frm->cboArquivo->lineEdit()->hasFocus());
  }
  EXPECT_EQ(frm->cboArquivo->lineEdit()->text(), QString::fromLatin1(c.digitado));
  EXPECT_FALSE(frm->cboArquivo->TemEntrada());
  EXPECT_EQ(frm->cboArquivo->Escolhido(), QString());
  // Leaving the record stores it with no page (after the warning).
  const auto caixas = teste::Textos(respondedor.Roda([&] { frm->btnProxima->click(); }));
  EXPECT_EQ(caixas, std::vector<QString>{QStringLiteral("O campo \"Arquivo\" não pode ficar vazio !")});
  const auto gravados = Gravados();
  ASSERT_EQ(gravados.size(), 2u);
  EXPECT_EQ(gravados[0].ArquivoHTML, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Digitacao, PaginaDigitada,
    ::testing::Values(CasoDigitado{"inicio_de_nome_e_enter", "q3", Qt::Key_Return},
                      CasoDigitado{"nome_inteiro_e_enter", "q3.htm", Qt::Key_Return},
                      CasoDigitado{"nome_em_maiusculas_e_enter", "Q3.HTM", Qt::Key_Enter},
                      CasoDigitado{"nome_inteiro_e_sai_do_campo", "q3.htm", Qt::Key_Tab}),
    [](const ::testing::TestParamInfo<CasoDigitado>& info) { return std::string(info.param.nome); });

// A pick from the list is still a page, after typing too.
TEST_F(PaginaDigitada, EscolhaDaListaContinuaGuardada) {
  QTest::keyClicks(frm->cboArquivo, "q");
  Escolhe("q3.htm");
  EXPECT_TRUE(frm->cboArquivo->TemEntrada());
  EXPECT_EQ(frm->cboArquivo->Escolhido(), "q3.htm");
  EXPECT_TRUE(respondedor.Roda([&] { frm->btnProxima->click(); }).empty());
  EXPECT_EQ(Gravados().at(0).ArquivoHTML, "q3.htm");
}

}  // namespace
