// The HTML-tests editor's page list: only an entry picked from the list is
// a page.  A name typed into its field is never completed into an entry's
// name, chooses no entry when the typing ends, and is not stored.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "activities/teste_html_apoio.h"
#include "authoring/editors/testes2.h"
#include "comum.h"

namespace {

using files::RegTesteHTML;
using pravo::TfrmEditTsh;

struct CasoDigitado {
  const char* nome;
  const char* digitado;
  Qt::Key fim;  // Enter, or Tab to leave the field
};

void PrintTo(const CasoDigitado& c, std::ostream* os) { *os << c.nome; }

class PaginaDigitada : public teste::EditoresTeste, public ::testing::WithParamInterface<CasoDigitado> {
 protected:
  void SetUp() override {
    EditoresTeste::SetUp();
    pasta.Escreve("branco.htm", "<html><body></body></html>");
    pravo::DirTesteHTML = pravo::DirAssunto;
    pravo::ArqTesteHTML = Caminho(QStringLiteral("t.tsh"));
    for (const char* q : {"q1.htm", "q2.htm", "q3.htm"}) Cria(QString::fromLatin1(q), "<html><body>?</body></html>");
    Cria(QStringLiteral("t.tsh"),
         apoio::TesteHTML("q1.htm", 3, 1).ParaBytes() + apoio::TesteHTML("q2.htm", 2, 0).ParaBytes());
    frm = Editor<TfrmEditTsh>("TfrmEditTsh");
    ASSERT_NE(frm, nullptr);
  }
  void TearDown() override {
    if (frm && frm->isVisible()) frm->QDialog::hide();
    EditoresTeste::TearDown();
  }

  TfrmEditTsh* frm = nullptr;
};

TEST_P(PaginaDigitada, NaoEscolheNemGuarda) {
  const CasoDigitado& c = GetParam();
  frm->show();
  frm->activateWindow();
  ASSERT_TRUE(apoio::Espera([this] { return frm->isActiveWindow(); }));
  ASSERT_EQ(frm->cboArquivo->currentText(), "q1.htm");
  frm->cboArquivo->setFocus();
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
  teste::Respondedor respondedor;
  const auto caixas = teste::Textos(respondedor.Roda([&] { frm->btnProxima->click(); }));
  EXPECT_EQ(caixas, std::vector<QString>{QStringLiteral("O campo \"Arquivo\" não pode ficar vazio !")});
  const auto gravados = teste::Registros<RegTesteHTML>(pravo::ArqTesteHTML);
  ASSERT_EQ(gravados.size(), 2u);
  EXPECT_EQ(gravados[0].ArquivoHTML, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Digitacao, PaginaDigitada,
    ::testing::Values(CasoDigitado{"inicio_de_nome_e_enter", "q3", Qt::Key_Return},
                      CasoDigitado{"nome_inteiro_e_enter", "q3.htm", Qt::Key_Return},
                      CasoDigitado{"nome_em_maiusculas_e_enter", "Q2.HTM", Qt::Key_Enter},
                      CasoDigitado{"nome_inteiro_e_sai_do_campo", "q2.htm", Qt::Key_Tab}),
    [](const ::testing::TestParamInfo<CasoDigitado>& info) { return std::string(info.param.nome); });

// A pick from the list is still a page, after typing too.
TEST_F(PaginaDigitada, EscolhaDaListaContinuaGuardada) {
  frm->show();
  frm->cboArquivo->setFocus();
  QTest::keyClicks(frm->cboArquivo, "q");
  const int i = frm->cboArquivo->findText("q3.htm");
  frm->cboArquivo->setCurrentIndex(i);
  emit frm->cboArquivo->activated(i);
  EXPECT_TRUE(frm->cboArquivo->TemEntrada());
  EXPECT_EQ(frm->cboArquivo->Escolhido(), "q3.htm");
  teste::Respondedor respondedor;
  EXPECT_TRUE(respondedor.Roda([&] { frm->btnProxima->click(); }).empty());
  EXPECT_EQ(teste::Registros<RegTesteHTML>(pravo::ArqTesteHTML).at(0).ArquivoHTML, "q3.htm");
}

}  // namespace
