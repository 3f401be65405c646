// The activity-window frame, seen through the hangman window: activation,
// loading, Próxima, Sair, Consulta, completion, closing and the report block.
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "apoio_atividades.h"
#include "player/activities/atividades.h"
#include "player/activities/forca.h"

namespace {

using apoio::Palavra;
using zelmo::TfrmForca;

// Shortens the conversion of the UTF-8 literals with accents, such as Próxima, Não and Você, that
// the expected texts use.
QString U(const char* s) { return QString::fromUtf8(s); }

// Every test starts from one words file of four words and a hangman page that uses it; tests that
// need other files or settings call Palavras and Pagina again before opening the window.
class QuadroTeste : public apoio::AtividadeTeste {
 protected:
  void SetUp() override {
    AtividadeTeste::SetUp();
    // Four distinct words, so the round counter reads "de 4" whenever the quant asked for is at
    // least 4.
    Palavras("bomba.plv", {Palavra("aorta", "vaso"), Palavra("veia", "volta"), Palavra("valva", "porta"),
                           Palavra("pulso", "ritmo")});
    Pagina(5, "bomba.plv");
  }
  // Plays the current word to the end with the keyboard.
  static void Resolve(TfrmForca& j) {
    // The index is read before typing so the loop can tell when the window has moved on to the
    // next word.
    const int indice = j.forca()->indice();
    const QString p = j.forca()->palavra();
    for (QChar c : p) {
      // A word can be complete before all its letters are typed. In "aorta" the first 'a' fills
      // both A's, so after a, o, r and t the word is solved, and the break keeps the last 'a' from
      // reaching the next word or a finished window.
      if (j.terminado() || j.forca()->indice() != indice) break;
      j.FormKeyPress(QString(c));
    }
  }
};

TEST_F(QuadroTeste, LayoutOfTheStandardButtons) {
  TfrmForca j;
  struct Caso { const char* nome; QRect caixa; const char* texto; };
  // The four buttons share one row at y 448. Each is 80 wide and they sit 81 apart, so Próxima
  // ends at 635, inside the 640-wide window.
  const Caso casos[] = {{"btnConsulta", {312, 448, 80, 25}, "Consulta"},
                        {"btnDica", {393, 448, 80, 25}, "Dica"},
                        {"btnSair", {474, 448, 80, 25}, "Sair"},
                        {"btnProxima", {555, 448, 80, 25}, "Próxima"}};
  for (const Caso& c : casos) {
    auto* b = j.findChild<QPushButton*>(c.nome);
    ASSERT_TRUE(b) << c.nome;
    EXPECT_EQ(b->geometry(), c.caixa) << c.nome;
    EXPECT_EQ(b->text(), U(c.texto));
  }
  EXPECT_EQ(j.size(), QSize(640, 480));
  EXPECT_TRUE(j.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(j.windowTitle(), "Jogo da Forca");
  EXPECT_EQ(j.palette().color(QPalette::Window), QColor(0, 0, 160));
  // Tab order: Próxima, Sair, Dica, Consulta.
  EXPECT_EQ(j.btnProxima->nextInFocusChain(), j.btnSair);
}

TEST_F(QuadroTeste, TheWindowIsScaledToTheScreen) {
  // The screen the windows are laid out for starts right of another one.
  platform::DefineTela({1280, 1024, 96, 1920, 0});
  TfrmForca j;
  // The window takes the whole target screen and sits at its origin, 1920 pixels to the right.
  EXPECT_EQ(j.size(), QSize(1280, 1024));
  EXPECT_EQ(j.pos(), QPoint(1920, 0));
  // 96 dpi: first to the screen's dpi (x 0.8), then 1280 x 120 / 62400.
  const double f = 0.8 * 1280.0 * 120 / 62400;
  EXPECT_NEAR(j.btnProxima->x(), 555 * f, 2);
  EXPECT_NEAR(j.Alfa(26)->width(), 24 * f, 2);
}

TEST_F(QuadroTeste, ButtonStatesAtActivation) {
  // Each case sets the four globals read at activation, together with the expected enabled and
  // visible state of the buttons.
  struct Caso { bool sair, retorno, avanco, ultima; int tipoUltimaPagina; bool consulta, proxima, proximaVisivel; };
  const Caso casos[] = {
      {true, true, true, false, 0, true, true, true},
      // No text page shown yet: Consulta stays disabled even with Retorno.
      {true, true, true, false, -1, false, true, true},
      {false, false, false, false, 2, false, false, true},
      // The last page of the subject hides Próxima.
      {true, true, true, true, 1, true, false, false},
  };
  // The globals persist between cases, so each case sets all four before opening a fresh window.
  for (const Caso& c : casos) {
    zelmo::AtividadeAtual.Sair = c.sair;
    zelmo::AtividadeAtual.Retorno = c.retorno;
    zelmo::AtividadeAtual.Avanco = c.avanco;
    zelmo::UltimaAtividade = c.ultima;
    zelmo::UltimaPagina.Tipo = c.tipoUltimaPagina;
    auto j = Abre<TfrmForca>();
    // Sair follows AtividadeAtual.Sair in every case. Próxima is enabled only when Avanco is set
    // and this is not the last activity.
    EXPECT_EQ(j->btnSair->isEnabled(), c.sair);
    // Consulta is on only with Retorno and a page already shown (Tipo not -1); the third case has
    // neither.
    EXPECT_EQ(j->btnConsulta->isEnabled(), c.consulta);
    EXPECT_EQ(j->btnProxima->isEnabled(), c.proxima);
    EXPECT_EQ(!j->btnProxima->isHidden(), c.proximaVisivel);
    EXPECT_FALSE(j->terminado());
  }
}

TEST_F(QuadroTeste, QuantAgainstTheFileSize) {
  QList<files::RegPalavra> cinquenta;
  // Fifty words, P0 to P49, more than any quant below asks for.
  for (int i = 0; i < 50; ++i) cinquenta.append(Palavra("P" + QString::number(i)));
  Palavras("grande.plv", cinquenta);
  struct Caso { const char* arquivo; int quant; int ordem; const char* rodada; };
  // In these cases the count is the smallest of quant, the words in the file and 20: bomba with 10
  // gives 4, grande with 30 gives 20, and grande with 3 gives 3. Ordem 0 and 1 agree.
  const Caso casos[] = {{"bomba.plv", 10, 0, "Palavra 1 de 4"},
                        {"bomba.plv", 10, 1, "Palavra 1 de 4"},
                        {"grande.plv", 30, 0, "Palavra 1 de 20"},
                        {"grande.plv", 30, 1, "Palavra 1 de 20"},
                        {"grande.plv", 3, 0, "Palavra 1 de 3"}};
  for (const Caso& c : casos) {
    Pagina(5, c.arquivo, c.quant, c.ordem);
    auto j = Abre<TfrmForca>();
    EXPECT_EQ(j->lblRodada->text(), c.rodada) << c.arquivo << " " << c.quant;
  }
  // In file order, the first word first.
  Pagina(5, "grande.plv", 30, 0);
  // With ordem 0 the first word shown is the file's first.
  EXPECT_EQ(Abre<TfrmForca>()->forca()->palavra(), "P0");
}

TEST_F(QuadroTeste, RandomChoiceDropsDuplicatesAndShrinksN) {
  // Six records, but "aorta"/"vaso" appears twice more, once as "AORTA", so only four distinct
  // words remain; duplicates are matched without regard to case.
  Palavras("dup.plv", {Palavra("aorta", "vaso"), Palavra("veia"), Palavra("AORTA", "vaso"), Palavra("valva"),
                       Palavra("aorta", "vaso"), Palavra("pulso")});
  // Asks for 5 words in random order; with four distinct words the run shrinks to 4.
  Pagina(5, "dup.plv", 5, 1, 0, 0);
  auto j = Abre<TfrmForca>();
  EXPECT_EQ(j->lblRodada->text(), "Palavra 1 de 4");
  QStringList vistas;
  // Each solved word moves the counter on by one, and every distinct word is shown exactly once.
  for (int k = 0; k < 4; ++k) {
    vistas.append(j->forca()->palavra());
    EXPECT_EQ(j->lblRodada->text(), "Palavra " + QString::number(k + 1) + " de 4");
    Resolve(*j);
  }
  vistas.sort();
  // Words come back in upper case, so the lower-case "aorta" and "AORTA" are the same entry.
  EXPECT_EQ(vistas, (QStringList{"AORTA", "PULSO", "VALVA", "VEIA"}));
  // Solving the fourth word completes the run with result 1.
  EXPECT_EQ(j->result(), 1);
}

TEST_F(QuadroTeste, ProximaWithPorcentZeroPassesAtOnce) {
  // The last argument is the required percentage, here 0, so Próxima may end the activity with
  // nothing solved.
  Pagina(5, "bomba.plv", 5, 0, 0, 0);
  // A line already in the report shows that the new block is appended rather than replacing it.
  zelmo::LinhasRelatorio = QStringList{"antes"};
  auto j = Abre<TfrmForca>();
  QString primeiraCasa;
  // Runs when the message is shown and captures the first letter slot at that moment.
  respostas.aoAvisar = [&] { primeiraCasa = j->Slot(1)->caption(); };
  j->btnProxima->click();
  ASSERT_EQ(respostas.avisos.size(), 1);
  EXPECT_EQ(respostas.avisos[0], (QStringList{"", U("Não deixe de resolver"), "as atividades propostas."}));
  EXPECT_TRUE(j->terminado());
  EXPECT_FALSE(j->isVisible());
  EXPECT_EQ(j->result(), 1);
  // The answer was shown before the message.
  EXPECT_EQ(primeiraCasa, "A");
  // The block is a blank line, the title, the counts and the resolution line: 4 words, none
  // solved, 0 %.
  EXPECT_EQ(zelmo::LinhasRelatorio,
            (QStringList{"antes", "", "*** JOGO DA FORCA ***",
                         "Quantidade de Palavras: 4 - Palavras Corretas: 0 - Palavras Erradas: 0 - Consultas: 0",
                         U("Resolução: 0 % - Não Pediu Dica")}));
}

TEST_F(QuadroTeste, ProximaBelowTheMinimumKeepsTheWindow) {
  Pagina(5, "bomba.plv", 5, 0, 0, 70);
  auto j = Abre<TfrmForca>();
  // One of four words is solved, 1/4 = 25 %, below the 70 % asked for, so Próxima only warns.
  Resolve(*j);
  j->btnProximaClick();
  ASSERT_EQ(respostas.avisos.size(), 1);
  EXPECT_EQ(respostas.avisos[0], (QStringList{U("Para seguir em frente é necessário completar 70% desta atividade."),
                                              U("Você completou apenas 25%.")}));
  EXPECT_FALSE(j->terminado());
  EXPECT_TRUE(j->isVisible());
  // A refused Próxima writes no report block.
  EXPECT_TRUE(zelmo::LinhasRelatorio.isEmpty());
  // Solving the first word already moved the round to 2, and the refused click does not move it
  // further.
  EXPECT_EQ(j->lblRodada->text(), "Palavra 2 de 4");
}

TEST_F(QuadroTeste, SairAsksAndEndsTheRunWithTheEarlyEndLine) {
  auto j = Abre<TfrmForca>();
  // Answering No keeps the window open, with nothing ended or written.
  respostas.Responde(QMessageBox::No);
  j->btnSair->click();
  ASSERT_EQ(respostas.caixas.size(), 1);
  EXPECT_EQ(respostas.caixas[0].texto, U("Você quer realmente sair do Zelmo II ?"));
  EXPECT_EQ(respostas.caixas[0].titulo, U("Atenção!"));
  EXPECT_EQ(respostas.caixas[0].icone, QMessageBox::Question);
  EXPECT_EQ(respostas.caixas[0].botoes, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(respostas.caixas[0].padrao, QMessageBox::No);  // a stray Enter stays
  EXPECT_TRUE(j->isVisible());
  EXPECT_FALSE(j->terminado());
  EXPECT_TRUE(zelmo::ListaErros.isEmpty());

  // The second click is answered Yes; it shows the encouragement message and closes with result 2.
  respostas.Responde(QMessageBox::Yes);
  j->btnSair->click();
  ASSERT_EQ(respostas.avisos.size(), 1);
  EXPECT_EQ(respostas.avisos[0], (QStringList{U("Você está encerrando antes de cumprir todas as atividades !"),
                                              U("Não desista !"), "Tente novamente."}));
  EXPECT_EQ(j->result(), 2);
  EXPECT_FALSE(j->isVisible());
  // No error: no header line, the early-end line right after the counts.
  EXPECT_EQ(zelmo::LinhasRelatorio,
            (QStringList{"", "*** JOGO DA FORCA ***",
                         "Quantidade de Palavras: 4 - Palavras Corretas: 0 - Palavras Erradas: 0 - Consultas: 0",
                         U("Resolução: 0 % - Não Pediu Dica"), "Zelmo II encerrado antes do final das atividades"}));
}

TEST_F(QuadroTeste, AConsultationShowsTheLastTextPageAndComesBack) {
  // The fake text-page window records how many times it was shown and which page it received.
  apoio::PaginaFalsa rtf(1);
  zelmo::frmRTF = &rtf;
  files::RegPagina texto;
  texto.Tipo = 0;
  texto.Arquivo = "coracao.rtf";
  // Consulta reopens this page, so it is what the fake window must receive.
  zelmo::UltimaPagina = texto;
  zelmo::UltimaAtividade = true;
  auto j = Abre<TfrmForca>();
  ASSERT_TRUE(j->btnConsulta->isEnabled());
  // A letter is played first so the checks after the consultation can see that the board kept its
  // state.
  j->FormKeyPress("a");
  j->btnConsulta->click();
  EXPECT_EQ(rtf.vezes, 1);
  EXPECT_EQ(rtf.vista.Arquivo, "coracao.rtf");
  EXPECT_FALSE(rtf.ultimaVista);  // the text page behaves as one that is not the last
  // The consultation leaves the current activity and the last-activity flag as they were.
  EXPECT_EQ(zelmo::AtividadeAtual.Arquivo, "bomba.plv");
  EXPECT_TRUE(zelmo::UltimaAtividade);
  EXPECT_TRUE(j->isVisible());
  EXPECT_FALSE(j->terminado());
  // The board is untouched.
  EXPECT_EQ(j->Slot(1)->caption(), "A");
  // The letter key already used stays disabled.
  EXPECT_FALSE(j->Alfa(1)->isEnabled());
  // A page window the program does not have shows nothing, and counts.
  zelmo::UltimaPagina.Tipo = 1;
  j->btnConsultaClick();
  EXPECT_TRUE(j->isVisible());
  respostas.Responde(QMessageBox::Yes);
  j->btnSairClick();
  // Index 2 is the counts line, after the blank line and the title. Two consultations, one shown
  // and one not, give "Consultas: 2".
  EXPECT_EQ(zelmo::LinhasRelatorio[2],
            "Quantidade de Palavras: 4 - Palavras Corretas: 0 - Palavras Erradas: 0 - Consultas: 2");
}

TEST_F(QuadroTeste, AConsultationThatEndsTheRunWritesTheBlockWithoutTheEarlyEndLine) {
  // Showing this page ends the activity, with result 2, as the asserts below check.
  apoio::PaginaFalsa html(2);
  zelmo::frmHTML = &html;
  zelmo::UltimaPagina.Tipo = 2;
  auto j = Abre<TfrmForca>();
  j->btnConsulta->click();
  EXPECT_EQ(html.vezes, 1);
  EXPECT_TRUE(j->terminado());
  EXPECT_EQ(j->result(), 2);
  EXPECT_FALSE(j->isVisible());
  // Ending through a consultation writes the block but, unlike Sair, not the early-end line.
  EXPECT_EQ(zelmo::LinhasRelatorio,
            (QStringList{"", "*** JOGO DA FORCA ***",
                         "Quantidade de Palavras: 4 - Palavras Corretas: 0 - Palavras Erradas: 0 - Consultas: 1",
                         U("Resolução: 0 % - Não Pediu Dica")}));
}

TEST_F(QuadroTeste, AConsultedPageThatEndsTheProgramEndsTheActivityWithoutABlock) {
  // The consulted page leaves the program ending, as ProgramaEncerrando confirms; the activity
  // then closes with result 2 and writes no block.
  apoio::PaginaFalsa rtf(apoio::PaginaFalsa::kEncerra);
  zelmo::frmRTF = &rtf;
  zelmo::UltimaPagina.Tipo = 0;
  auto j = Abre<TfrmForca>();
  j->btnConsulta->click();
  EXPECT_TRUE(zelmo::ProgramaEncerrando());
  EXPECT_EQ(j->result(), 2);
  EXPECT_FALSE(j->isVisible());
  EXPECT_TRUE(zelmo::LinhasRelatorio.isEmpty());
}

TEST_F(QuadroTeste, TheWindowRefusesToCloseUntilFinished) {
  auto j = Abre<TfrmForca>();
  // While the run is unfinished every way of closing is ignored: close, reject, Escape, and done
  // with either result.
  EXPECT_FALSE(j->close());
  j->reject();
  QTest::keyClick(j.get(), Qt::Key_Escape);
  j->done(1);
  j->done(2);
  EXPECT_TRUE(j->isVisible());
  // FormClose answers false as long as the activity is not finished.
  EXPECT_FALSE(j->FormClose());
  EXPECT_TRUE(zelmo::LinhasRelatorio.isEmpty());
}

TEST_F(QuadroTeste, CompletionClosesAfterTheMessageWithResultOne) {
  // A quant of 2 limits the run to two words, so the second solved word completes it.
  Pagina(5, "bomba.plv", 2);
  auto j = Abre<TfrmForca>();
  Resolve(*j);
  EXPECT_TRUE(j->isVisible());
  Resolve(*j);
  ASSERT_EQ(respostas.avisos.size(), 1);
  EXPECT_EQ(respostas.avisos[0], (QStringList{"", U("Parabéns!"), U("Você acertou 100% desta atividade.")}));
  EXPECT_EQ(j->result(), 1);
  EXPECT_FALSE(j->isVisible());
  // mid(2) skips the blank line and the title: both words right, 100 %.
  EXPECT_EQ(zelmo::LinhasRelatorio.mid(2),
            (QStringList{"Quantidade de Palavras: 2 - Palavras Corretas: 2 - Palavras Erradas: 0 - Consultas: 0",
                         U("Resolução: 100 % - Não Pediu Dica")}));
  // Closed once: a second close writes nothing more.
  j->done(1);
  // Still the four lines of the single block.
  EXPECT_EQ(zelmo::LinhasRelatorio.size(), 4);
}

// Missing, empty and corrupt words files end the program with their message
// and add no block; the lines gathered before stay.
TEST_F(QuadroTeste, LoadFailuresEndTheProgram) {
  // An empty file, and one with a corrupt second record.
  Palavras("vazio.plv", {});
  Palavras("ruim.plv", {Palavra("aorta"), apoio::Corrompida("veia")});
  // A corrupt record that is also a duplicate of an accepted one.
  Palavras("dupruim.plv", {Palavra("aorta", "vaso"), [] {
                             auto r = Palavra("aorta", "vaso");
                             r.Codigo = "q";
                             return r;
                           }()});
  struct Caso { const char* arquivo; int ordem; const char* texto; };
  // A missing file, a path that leaves the subject folder and an empty name are all "not found".
  // Corruption is reported with ordem 0 and 1 alike, so dropping the duplicate in dupruim does not
  // hide it.
  const Caso casos[] = {{"nada.plv", 0, "Arquivo de Palavras não encontrado !"},
                        {"../bomba.plv", 0, "Arquivo de Palavras não encontrado !"},
                        {"", 0, "Arquivo de Palavras não encontrado !"},
                        {"vazio.plv", 0, "Arquivo de Palavras vazio !"},
                        {"ruim.plv", 0, "Arquivo PLV Corrompido!"},
                        {"ruim.plv", 1, "Arquivo PLV Corrompido!"},
                        {"dupruim.plv", 1, "Arquivo PLV Corrompido!"}};
  for (const Caso& c : casos) {
    // Each failing case leaves the program ending, so the flag is reset before the next case.
    zelmo::ReiniciaEncerramento();
    // The sentinel line checks that a failed load adds nothing to the report.
    zelmo::LinhasRelatorio = QStringList{"bloco anterior"};
    // Only this case's message is counted.
    respostas.caixas.clear();
    Pagina(5, c.arquivo, 5, c.ordem);
    auto j = Abre<TfrmForca>();
    ASSERT_EQ(respostas.caixas.size(), 1) << c.arquivo;
    EXPECT_EQ(respostas.caixas[0].texto, U(c.texto)) << c.arquivo;
    EXPECT_EQ(respostas.caixas[0].titulo, "Zelmo II");
    EXPECT_EQ(respostas.caixas[0].botoes, QMessageBox::Ok);
    EXPECT_TRUE(zelmo::ProgramaEncerrando());
    EXPECT_EQ(j->result(), 2);
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(zelmo::LinhasRelatorio, QStringList{"bloco anterior"});
    // The failure box is the only message; no warning follows it.
    EXPECT_TRUE(respostas.avisos.isEmpty());
  }
}

TEST_F(QuadroTeste, TheDispatcherShowsBothWindowsModally) {
  // Registers the activity windows so that the dispatcher can open types 5 and 6.
  zelmo::RegistraAtividades();
  ASSERT_TRUE(zelmo::TemJanela(5));
  ASSERT_TRUE(zelmo::TemJanela(6));
  // Porcent 0: Próxima passes and the run goes on.
  // (The click is deferred: a timer does not fire again inside its own slot,
  // and the click opens a message that must be answered.)
  respostas.outra = [](QWidget* w) {
    // Only an activated activity window with Próxima enabled gets the click; any other window
    // shown is passed over here.
    if (auto* a = qobject_cast<zelmo::TfrmAtividade*>(w); a && a->ativada() && a->btnProxima->isEnabled())
      QTimer::singleShot(0, a, [a] { a->btnProxima->click(); });
  };
  for (int tipo : {5, 6}) {
    Pagina(tipo, "bomba.plv", 5, 0, 0, 0);
    // Each type runs to its end through Próxima, and ExecutaAtividade reports that the run goes
    // on.
    EXPECT_TRUE(zelmo::ExecutaAtividade()) << tipo;
  }
  // Two blocks of four lines each (blank, title, counts, resolution), so the titles sit at 1 and
  // 5.
  ASSERT_EQ(zelmo::LinhasRelatorio.size(), 8);
  EXPECT_EQ(zelmo::LinhasRelatorio[1], "*** JOGO DA FORCA ***");
  EXPECT_EQ(zelmo::LinhasRelatorio[5], "*** PALAVRA EMBARALHADA ***");
  // A missing file: the run stops, no block.
  Pagina(5, "nada.plv");
  // A failed load ends the run: ExecutaAtividade returns false and the eight lines stay.
  EXPECT_FALSE(zelmo::ExecutaAtividade());
  EXPECT_TRUE(zelmo::ProgramaEncerrando());
  EXPECT_EQ(zelmo::LinhasRelatorio.size(), 8);
  // Removes the windows registered above so that later tests start without them.
  zelmo::RemoveJanelas();
}

}  // namespace
