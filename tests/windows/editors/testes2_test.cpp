// The HTML-tests editor: the blank record, Valida's three tests, the
// preview, a stored letter beyond the group and a stored page missing from
// the folder, and the road to the player: the letter the teacher chose is
// the right one.
#include <QComboBox>
#include <QRadioButton>

#include "activities/teste_html_apoio.h"
#include "apoio_testes2.h"
#include "jogador.h"
#include "platform/navegador.h"
#include "player/activities/teste_html.h"
#include "player/global.h"
#include "windows/activities/apoio_atividades.h"

namespace {

using apoio::TesteHTML;
using files::RegTesteHTML;
using pravo::TfrmEditTsh;

// Turns the UTF-8 literals below into QString; the messages hold accented letters that a Latin-1
// read would garble.
QString U(const char* s) { return QString::fromUtf8(s); }


using teste::EditTshTeste;

// The texts of Valida's three tests; when several fail, Valida returns them in this order, as the
// last case of ValidaRunsAllItsTests expects.
const char* kVazio = "O campo \"Arquivo\" não pode ficar vazio !";
const char* kQuantidade = "O campo \"Quantidade de Alternativas\"\nnão está de acordo com a Alternativa Correta !";
const char* kRepetido = "O mesmo \"Arquivo\" não pode se utlizado em mais de um teste !";

TEST_F(EditTshTeste, ANewFileGetsTheBlankTestAndThePagesAreListed) {
  frm->show();
  EXPECT_EQ(frm->windowTitle(), "Editor de Arquivo de Testes - t.tsh");
  EXPECT_EQ(frm->lblPagina->text(), "Teste 1 de 1");
  EXPECT_EQ(frm->cboArquivo->count(), 4);
  EXPECT_EQ(frm->cboArquivo->itemText(0), " nenhum ");
  EXPECT_EQ(frm->cboArquivo->itemText(2), "Q2.html");
  EXPECT_EQ(frm->cboArquivo->currentIndex(), -1);
  EXPECT_EQ(frm->rdgCorreta->ItemIndex(), 0);
  EXPECT_EQ(frm->WebBrowser1->endereco(), Url("branco.htm"));
  // A new file is stored at once with one blank record: no page, 5 alternatives and letter 0.
  EXPECT_EQ(Gravados().at(0), TesteHTML("", 5, 0));
  // Choosing a page shows it; typing a name stores nothing.
  Escolhe("q3.htm");
  EXPECT_EQ(frm->WebBrowser1->endereco(), Url("assunto/q3.htm"));
  frm->cboArquivo->setEditText("q1.htm");
  bool ok = false;
  EXPECT_EQ(Valida(&ok), std::vector<QString>{U(kVazio)});
  EXPECT_TRUE(ok);
}

TEST_F(EditTshTeste, ValidaRunsAllItsTests) {
  Cria("t.tsh", teste::Arquivo({TesteHTML("q1.htm", 4, 0).ParaBytes(), TesteHTML("", 5, 0).ParaBytes(),
                                TesteHTML("q3.htm", 5, 1).ParaBytes()}));
  frm->show();
  struct Caso {
    const char* pagina;  // "" : " nenhum "
    int alternativas, correta;
    std::vector<const char*> mensagens;
    bool aceito;
  } casos[] = {
      {"Q2.html", 4, 3, {}, true},
      {"Q2.html", 3, 3, {kQuantidade}, false},
      {"q3.htm", 5, 0, {kRepetido}, false},
      // The empty page of another record repeats an empty one.
      {"", 3, 4, {kVazio, kQuantidade, kRepetido}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagina);
    // setCurrentIndex alone does not emit activated, which only a user's choice sends, so " nenhum
    // " is chosen and then announced by hand.
    if (*c.pagina) Escolhe(QString::fromLatin1(c.pagina));
    else {
      frm->cboArquivo->setCurrentIndex(0);
      emit frm->cboArquivo->activated(0);
    }
    frm->SpnQuant->setValue(c.alternativas);
    frm->rdgCorreta->DefineItemIndex(c.correta);
    // ok starts as the opposite of the expected outcome, so the check below proves that Valida
    // wrote it.
    bool ok = !c.aceito;
    std::vector<QString> esperadas;
    for (const char* m : c.mensagens) esperadas.push_back(U(m));
    EXPECT_EQ(Valida(&ok), esperadas);
    EXPECT_EQ(ok, c.aceito);
    // With messages, the focus must move to the page field; with none, the comparison is with
    // itself, so focus is not checked.
    EXPECT_EQ(frm->focusWidget(), c.mensagens.empty() ? frm->focusWidget() : frm->cboArquivo);
  }
  // The record in hand is untouched by reading the others.
  EXPECT_EQ(frm->rdgCorreta->ItemIndex(), 4);
}

TEST_F(EditTshTeste, StoredValuesTheGroupCannotShowAreNotRewritten) {
  // The first record names a page absent from the folder and a letter, 7, beyond its group of 3
  // alternatives.
  Cria("t.tsh", teste::Arquivo({TesteHTML("sumiu.htm", 3, 7).ParaBytes(), TesteHTML("q1.htm", 2, 1).ParaBytes()}));
  frm->show();
  // The missing page is kept, shown in the edit field; no letter is chosen.
  EXPECT_EQ(frm->cboArquivo->currentIndex(), -1);
  EXPECT_EQ(frm->cboArquivo->currentText(), "sumiu.htm");
  EXPECT_EQ(frm->rdgCorreta->ItemIndex(), -1);
  EXPECT_EQ(frm->WebBrowser1->endereco(), Url("branco.htm"));
  // With no letter chosen, "Próxima" reports the quantity message and stays on test 1.
  auto caixas = respondedor.Roda([&] { frm->btnProxima->click(); });
  EXPECT_EQ(teste::Textos(caixas), std::vector<QString>{U(kQuantidade)});
  EXPECT_EQ(frm->lblPagina->text(), "Teste 1 de 2");
  frm->rdgCorreta->DefineItemIndex(2);
  caixas = respondedor.Roda([&] { frm->btnProxima->click(); });
  EXPECT_TRUE(caixas.empty());
  EXPECT_EQ(frm->WebBrowser1->endereco(), Url("assunto/q1.htm"));
  // Once a letter is chosen, the record is written with the kept missing page and the new letter
  // 2; the quantity 3 is unchanged.
  EXPECT_EQ(Gravados().at(0), TesteHTML("sumiu.htm", 3, 2));
}

TEST_F(EditTshTeste, TheLetterTheTeacherChoseIsTheRightOne) {
  frm->show();
  Escolhe("q1.htm");
  frm->SpnQuant->setValue(4);
  frm->rdgCorreta->DefineItemIndex(3);
  teste::Respondedor depois(1);
  depois.Roda([&] { frm->btnInserir->click(); });
  EXPECT_EQ(frm->lblPagina->text(), "Teste 2 de 2");
  Escolhe("Q2.html");
  frm->SpnQuant->setValue(2);
  frm->rdgCorreta->DefineItemIndex(1);
  respondedor.Roda([&] { frm->btnSair->click(); });
  ASSERT_FALSE(frm->isVisible());

  apoio::RelogioFalso relogio;
  // Points the player at the file the editor just wrote, with the fake clock driving its timing.
  teste::PaginaNoJogador(files::kTestesHTML, "t.tsh", &relogio);
  apoio::Respondedor respostas;
  {
    zelmo::TfrmTesteHTML j;
    j.show();
    j.FormActivate();
    // The editor's 4 alternatives and letter 3 reach the player, where letter 3 is accepted and
    // the player moves to test 2.
    EXPECT_EQ(j.RadioGroup1->Quantidade(), 4);
    j.RadioGroup1->DefineItemIndex(3);
    j.btnProntoClick();
    EXPECT_EQ(j.lblRodada->text(), "Teste 2 de 2");
    EXPECT_EQ(j.RadioGroup1->Quantidade(), 2);
    // Letter 0, "a", is wrong for test 2: it is logged by page and letter, and the test stays for
    // another try.
    j.RadioGroup1->DefineItemIndex(0);
    j.btnProntoClick();
    EXPECT_EQ(zelmo::ListaErros, QStringList{"Q2.html - Alternativa escolhida: a"});
    j.RadioGroup1->DefineItemIndex(1);
    j.btnProntoClick();
    EXPECT_EQ(j.result(), 1);
  }
  // The wrong try counts as an error even though both tests end up right: 2 tests, 2 hits, 1
  // error.
  EXPECT_EQ(zelmo::LinhasRelatorio.mid(2, 1), QStringList{"Quantidade de Testes: 2 - Acertos: 2 - Erros: 1"});
  // Clears the player's globals, such as the error list and report lines, so no later test sees
  // them.
  zelmo::ReiniciaGlobais();
}

}  // namespace
