// Enter and Escape across the authoring windows, as the keyboard sends them
// to the focused control: a focused button takes Enter; Enter elsewhere
// presses the window's default; Escape closes no editor and no page dialog,
// puts a drag back, and still cancels the chooser; and a failed "OK" of the
// configuration leaves a way out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "authoring/arquivo.h"
#include "authoring/config.h"
#include "authoring/documents/documentos.h"
#include "authoring/editors/editores.h"
#include "authoring/editors/local.h"
#include "authoring/global.h"
#include "authoring/janelas.h"
#include "authoring/principal.h"
#include "comum.h"
#include "files/arquivo_registros.h"
#include "files/pastas.h"
#include "files/registros.h"
#include "platform/escala.h"
#include "support/aplicacao.h"
#include "support/disco_cheio.h"
#include "support/modal.h"
#include "support/pasta_temporaria.h"

namespace {

using namespace pravo;

class Teclas : public ::testing::Test {
 protected:
  void SetUp() override {
    apoio::Aplicacao();
    platform::DefineTela({640, 480, 120});
    ReiniciaGlobais();
    DirPrograma = files::DirProgramaDe(pasta.caminho());
    ArqConfig = files::ArqConfigDe(DirPrograma);
    DirAssunto = DirPrograma + "assunto/";
    ArqAssunto = DirAssunto + "assunto.ast";
    pasta.Escreve("assunto/lista.plv", {});
    pasta.Escreve("outro/.mantem", {});
    RegistraJanelasAutoria();
    RegistraEditores();
    RegistraDocumentos();
    CriaJanelas(nullptr);
  }
  void TearDown() override {
    for (QTimer* t : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) delete t;
    DestroiJanelas();
    ReiniciaGlobais();
    platform::UsaTelaReal();
  }

  // Makes `janela` the active window, as a click on it does.
  static void Ativa(QWidget* janela) {
    janela->activateWindow();
    apoio::Espera([janela] { return janela->isActiveWindow(); }, 3000);
  }

  // Shows `janela` modally; `acao` runs once it is the active window.
  static int Modal(QDialog* janela, std::function<void()> acao) {
    apoio::QuandoModalQue([janela](QWidget* w) { return w == janela; },
                          [janela, acao](QWidget*) {
                            Ativa(janela);
                            acao();
                          },
                          apoio::kLimiteModal);
    return janela->exec();
  }

  // A key as the keyboard sends it: to the focused control.
  static void Tecla(Qt::Key tecla) {
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(alvo, nullptr);
    QTest::keyClick(alvo, tecla);
  }

  template <class T> static T* De(const char* classe) { return qobject_cast<T*>(Janela(QString::fromLatin1(classe))); }

  apoio::PastaTemporaria pasta;
};

// The chooser of a words file, with "lista" selected and "nova" typed:
// Enter on each focused button does what that button does; Enter in the
// list presses "Abrir", the default; Escape is "Cancelar".
TEST_F(Teclas, NaEscolhaEnterPressionaOBotaoComOFoco) {
  struct Caso {
    const char* foco;  // the control that has the focus
    Qt::Key tecla;
    int resultado;
    const char* arquivo;  // ArqPalavras then, in the subject folder
  } casos[] = {
      {"btnCancelar", Qt::Key_Return, 2, ""},
      {"btnCriar", Qt::Key_Return, 1, "nova.plv"},
      {"btnCriar", Qt::Key_Enter, 1, "nova.plv"},
      {"btnAbrir", Qt::Key_Return, 1, "lista.plv"},
      {"lbAssuntos", Qt::Key_Return, 1, "lista.plv"},
      {"lbAssuntos", Qt::Key_Escape, 2, ""},
  };
  auto* escolha = De<TfrmArquivo>("TfrmArquivo");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.foco) + " " + std::to_string(c.tecla));
    ArqPalavras.clear();
    TipoArquivo = 1;
    const int r = Modal(escolha, [&] {
      escolha->lbAssuntos->setCurrentRow(0);
      escolha->edtNovo->setText("nova");
      escolha->findChild<QWidget*>(c.foco)->setFocus();
      Tecla(c.tecla);
    });
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(ArqPalavras, *c.arquivo ? DirAssunto + c.arquivo : QString());
  }
}

// "Configurar Zelmo": Enter on a focused "Alterar..." opens the chooser (and
// writes nothing); on "OK" it writes and closes.
TEST_F(Teclas, NaConfiguracaoEnterPressionaOBotaoComOFoco) {
  auto* config = De<TfrmConfig>("TfrmConfig");
  auto* escolha = De<TfrmArquivo>("TfrmArquivo");
  for (QPushButton* alterar : {config->btnAssunto, config->btnRel}) {
    SCOPED_TRACE(alterar->objectName().toStdString());
    bool escolheu = false;
    bool aberta = false;
    const int r = Modal(config, [&] {
      apoio::QuandoAbrir<TfrmArquivo>([&](TfrmArquivo* a) {
        escolheu = true;
        a->btnCancelar->click();
      });
      alterar->setFocus();
      Tecla(Qt::Key_Return);
      aberta = config->isVisible();
      config->reject();
    });
    EXPECT_EQ(r, 2);
    EXPECT_TRUE(escolheu);
    EXPECT_TRUE(aberta);
    EXPECT_FALSE(escolha->isVisible());
    EXPECT_FALSE(QFile::exists(files::ResolveCaminho(ArqConfig)));
  }
  EXPECT_EQ(Modal(config,
                  [&] {
                    config->btnOK->setFocus();
                    Tecla(Qt::Key_Return);
                  }),
            1);
  EXPECT_TRUE(QFile::exists(files::ResolveCaminho(ArqConfig)));
}

// The main menu: Enter on a focused menu button opens its window; on "Sair"
// it ends the menu.
TEST_F(Teclas, NoMenuEnterPressionaOBotaoComOFoco) {
  TfrmMain menu;
  DirPrograma = files::DirProgramaDe(pasta.caminho());
  ArqConfig = files::ArqConfigDe(DirPrograma);
  // The first showing's chooser (after the splash) takes the subject.
  bool escolheu = false;
  apoio::QuandoAbrir<TfrmArquivo>([&](TfrmArquivo* a) {
    a->lbAssuntos->setCurrentRow(0);
    a->btnAbrir->click();
    escolheu = true;
  });
  menu.show();
  ASSERT_TRUE(apoio::Espera([&] { return escolheu && !QApplication::activeModalWidget(); }));
  Ativa(&menu);
  bool configurou = false;
  apoio::QuandoAbrir<TfrmConfig>([&](TfrmConfig* c) {
    configurou = true;
    c->reject();
  });
  menu.btnConfig->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), menu.btnConfig);
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(configurou);
  EXPECT_TRUE(menu.isVisible());
  Ativa(&menu);
  menu.btnSair->setFocus();
  Tecla(Qt::Key_Return);
  EXPECT_FALSE(menu.isVisible());
}

// Escape in every record editor, the hypertext editor and its page dialogs
// closes nothing and asks nothing.
TEST_F(Teclas, EscapeNaoFechaEditoresNemDialogosDaPagina) {
  ArqPalavras = DirAssunto + "lista.plv";
  ArqFrases = DirAssunto + "frases.fse";
  ArqTestes = DirAssunto + "testes.tst";
  ArqLocal = DirLocal = DirAssunto;
  ArqLocal += "local.loc";
  ArqTesteHTML = DirTesteHTML = DirAssunto;
  ArqTesteHTML += "testes.tsh";
  ArqHiper = DirHiper = DirAssunto;
  ArqHiper += "pagina.hpr";
  const char* janelas[] = {"TfrmEditAst", "TfrmEditPal", "TfrmEditFra", "TfrmEditTst", "TfrmEditLoc",
                           "TfrmEditTsh", "TfrmHiper",   "TfrmTitulo",  "TfrmLista1",  "TfrmLista2",
                           "TfrmLista3",  "TfrmFigura",  "TfrmItens"};
  for (const char* classe : janelas) {
    SCOPED_TRACE(classe);
    QDialog* j = Janela(QString::fromLatin1(classe));
    ASSERT_NE(j, nullptr);
    teste::Respondedor respondedor;
    bool aberta = false;
    const auto caixas = respondedor.Roda([&] {
      Modal(j, [&] {
        Tecla(Qt::Key_Escape);
        QTest::keyClick(j, Qt::Key_Escape);
        aberta = j->isVisible();
        // Leave without the window's own checks.
        j->QDialog::hide();
      });
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(teste::Textos(caixas), std::vector<QString>{});
  }
}

// Escape during the drag of a label panel: the panel goes back where it
// was, the rest of the drag moves nothing, and "Sair" stores the panel where
// it was before the drag.
TEST_F(Teclas, EscapeDuranteUmArrastoDevolveOPainel) {
  ArqLocal = DirAssunto + "local.loc";
  DirLocal = DirAssunto;
  files::RegFigura r;
  r.Rotulo[0] = "Norte";
  r.PanX[0] = 0.25;
  r.PanY[0] = 0.25;
  r.Prepara();
  files::RecordFile::Reescreve(ArqLocal, files::RegFigura::Tamanho, {r.ParaBytes()});
  auto* loc = De<TfrmEditLoc>("TfrmEditLoc");
  teste::Respondedor respondedor;  // the picture warning on leaving
  QPoint inicio, arrastado, depois;
  bool aberta = false;
  const auto mouse = [](QWidget* w, QEvent::Type tipo, QPoint p) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  respondedor.Roda([&] {
    Modal(loc, [&] {
      PainelRotulo* p = loc->pnlPan[0];
      loc->edtPan[0]->setFocus();
      inicio = p->pos();
      mouse(p, QEvent::MouseButtonPress, QPoint(5, 5));
      mouse(p, QEvent::MouseMove, QPoint(60, 50));
      arrastado = p->pos();
      Tecla(Qt::Key_Escape);
      aberta = loc->isVisible();
      mouse(p, QEvent::MouseMove, QPoint(90, 70));
      mouse(p, QEvent::MouseButtonRelease, QPoint(90, 70));
      depois = p->pos();
      loc->btnSair->click();
    });
  });
  EXPECT_TRUE(aberta);
  EXPECT_NE(arrastado, inicio);
  EXPECT_EQ(depois, inicio);
  const files::RegFigura lido =
      files::RegFigura::DeBytes(files::LeTodos(ArqLocal, files::RegFigura::Tamanho).front());
  EXPECT_DOUBLE_EQ(lido.PanX[0], loc->Geometria().Fracao(inicio.x()));
  EXPECT_DOUBLE_EQ(lido.PanY[0], loc->Geometria().Fracao(inicio.y()));
}

// "OK" of the configuration that cannot write: the failure, then the
// question (No: the dialog stays, to try again); Escape then leaves, and
// the old file is as it was.
TEST_F(Teclas, OkQueFalhaNaConfiguracaoTemSaida) {
  const QByteArray velho(files::RegConfig::Tamanho, 'x');
  pasta.Escreve("Zelmo2.cfg", velho);
  auto* config = De<TfrmConfig>("TfrmConfig");
  apoio::Mensagem falha, pergunta;
  bool aberta = false;
  const int r = Modal(config, [&] {
    apoio::Respostas({apoio::Resposta(QMessageBox::Ok, &falha), apoio::Resposta(QMessageBox::No, &pergunta)});
    {
      apoio::DiscoCheio cheio(0);
      config->btnOK->setFocus();
      Tecla(Qt::Key_Return);
    }
    aberta = config->isVisible();
    Ativa(config);
    Tecla(Qt::Key_Escape);
  });
  EXPECT_EQ(r, 2);
  EXPECT_TRUE(aberta);
  EXPECT_EQ(falha.titulo, "Pravo II");
  EXPECT_EQ(pergunta.texto, "A configuração não foi gravada.\nVocê quer sair assim mesmo ?");
  EXPECT_EQ(pergunta.titulo, "Atenção !");
  EXPECT_EQ(pergunta.botoes, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(pergunta.padrao, QMessageBox::No);
  EXPECT_EQ(pasta.Le("Zelmo2.cfg"), velho);
}

}  // namespace
