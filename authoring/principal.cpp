/*
 * Builds the main menu window: a title drawn with a shadow, a picture and a column of buttons,
 * each opening a window looked up by class name through Janela, some only after the file chooser
 * has run with a kind set in TipoArquivo. The first show that the program makes itself queues
 * FormShow, which runs the splash, sets which buttons are enabled, and runs the chooser with kind
 * 0. When the chooser is missing or cancelled, Terminar is emitted, and Executa connects it to
 * quitting the event loop. Executa registers this library's windows, creates the main and help
 * windows, runs the loop and destroys the windows afterwards.
 */
#include "authoring/principal.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "authoring/ajuda.h"
#include "authoring/arquivo.h"
#include "authoring/config.h"
#include "authoring/desenhos.h"
#include "authoring/erros.h"
#include "authoring/formulario.h"
#include "authoring/global.h"
#include "authoring/janelas.h"
#include "authoring/listador.h"
#include "authoring/rel.h"
#include "authoring/splash.h"
#include "files/pastas.h"
#include "platform/escala.h"
#include "platform/mensagens.h"
#include "platform/teclado.h"

namespace pravo {

// Set by Executa before the loop runs and reset to nullptr once it has ended.
TfrmMain* frmMain = nullptr;

namespace {

// One name serves both to look the chooser up with Janela and to register its factory.
const QString kArquivo = QStringLiteral("TfrmArquivo");

// The label sizes itself to its text only after the font is set, so the black and red copies come
// out the same size.
QLabel* Titulo(const QString& texto, const QColor& cor, int x, int y, QWidget* dono, const char* nome) {
  auto* l = new QLabel(texto, dono);
  l->setObjectName(QLatin1String(nome));
  l->setFont(FonteDesenho(QStringLiteral("Times New Roman"), 40, true, true));
  platform::CorDoTexto(l, cor);
  l->move(x, y);
  l->adjustSize();
  return l;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* dono) : QDialog(dono) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Pravo II"));
  // Title, system menu, minimize and close, but no maximize button: the layout is in fixed design
  // pixels.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(FonteDesenho(QStringLiteral("MS Sans Serif"), 13));
  platform::PintaFundo(this, platform::kAmareloClaro);
  resize(632, 448);

  // The title and its shadow: the shadow first, so the red text lies on it.
  Label1 = Titulo(QStringLiteral("Pravo II "), Qt::black, 144, 16, this, "Label1");
  // Two pixels up and left of the black copy; created later, so Qt stacks it above its sibling and
  // the black one shows as a shadow.
  Label2 = Titulo(QStringLiteral("Pravo II "), Qt::red, 142, 14, this, "Label2");

  Label3 = new QLabel(QStringLiteral("Pravo II - Versão 1.01"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setFont(FonteDesenho(QStringLiteral("Arial"), 17, true));
  platform::CorDoTexto(Label3, Qt::blue);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label3->setGeometry(272, 318, 355, 22);

  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(352, 112, 201, 169);
  Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; border: 1px solid black; }"));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(360, 120, 185, 153);
  Image1->setScaledContents(true);

  // This local struct hides the function Botao from formulario.h inside the constructor; each
  // entry ties the member to fill, the object name, the label, the glyph and the handler.
  struct Botao {
    QPushButton** campo;
    const char* nome;
    const char* rotulo;  // UTF-8
    Glifo glifo;
    void (TfrmMain::*acao)();
  };
  const Botao menu[] = {
      {&btnHyper, "btnHyper", "Editar Hypertexto", Glifo::Hipertexto, &TfrmMain::btnHyperClick},
      {&btnPalavras, "btnPalavras", "Editar Arquivo de Palavras", Glifo::Palavras, &TfrmMain::btnPalavrasClick},
      {&btnFrases, "btnFrases", "Editar Arquivo de Frases", Glifo::Frases, &TfrmMain::btnFrasesClick},
      {&btnTestes, "btnTestes", "Editar Arquivo de Testes", Glifo::Testes, &TfrmMain::btnTestesClick},
      {&btnTestes2, "btnTestes2", "Editar Arquivo de Testes HTML", Glifo::TestesHTML, &TfrmMain::btnTestes2Click},
      {&btnLocal, "btnLocal", "Editar Arquivo do Acerte o Local", Glifo::Local, &TfrmMain::btnLocalClick},
      {&btnTrocar, "btnTrocar", "Trocar de Assunto", Glifo::Trocar, &TfrmMain::btnTrocarClick},
      {&btnAssunto, "btnAssunto", "Configurar Assunto", Glifo::Assunto, &TfrmMain::btnAssuntoClick},
      {&btnConfig, "btnConfig", "Configurar Zelmo", Glifo::Configurar, &TfrmMain::btnConfigClick},
      {&btnRelat, "btnRelat", "Ver Relatórios", Glifo::Relatorios, &TfrmMain::btnRelatClick},
      {&btnEditores, "btnEditores", "Editores", Glifo::Editores, &TfrmMain::btnEditoresClick},
  };
  // The column of the menu, below the title.
  int y = 70;
  // Buttons are 34 design pixels apart from y = 70, so the eleventh (btnEditores) stands at 70 +
  // 10 × 34 = 410 before scaling.
  for (const Botao& b : menu) {
    auto* botao = new QPushButton(IconeGlifo(b.glifo), QString::fromUtf8(b.rotulo), this);
    botao->setObjectName(QLatin1String(b.nome));
    botao->setGeometry(16, y, 249, 29);
    botao->setIconSize(QSize(18, 18));
    // Without this, Enter in the window would press a menu button that has the focus or is
    // default.
    botao->setAutoDefault(false);
    botao->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 8px; }"));
    // The member-function pointer is copied into the lambda, so each button calls its own handler
    // on this window.
    connect(botao, &QPushButton::clicked, this, [this, acao = b.acao] { (this->*acao)(); });
    *b.campo = botao;
    y += 34;
  }

  BitBtn1 = new QPushButton(IconeGlifo(Glifo::Ajuda), QStringLiteral("Ajuda"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(344, 408, 100, 30);
  BitBtn1->setAutoDefault(false);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  btnSair = new QPushButton(IconeGlifo(Glifo::Sair), QStringLiteral("Sair"), this);
  btnSair->setObjectName(QStringLiteral("btnSair"));
  btnSair->setGeometry(456, 408, 100, 30);
  btnSair->setAutoDefault(false);
  connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });

  // Tab order: "Sair" first, then the menu top to bottom, then "Ajuda".
  QWidget* anterior = btnSair;
  // Each button follows the one before it in the Tab chain, starting from Sair.
  for (QPushButton* b : {btnHyper, btnPalavras, btnFrases, btnTestes, btnTestes2, btnLocal, btnTrocar,
                         btnAssunto, btnConfig, btnRelat, btnEditores, BitBtn1}) {
    setTabOrder(anterior, b);
    anterior = b;
  }

  FileListBox1 = new CaixaArquivos(this);
  // Esc does not close the menu: "Sair" does.
  platform::SemEscape(this);

  // Icon sizes are taken after scaling: a button scaled to 29 pixels high gives 29 × 2 / 3 = 19,
  // and this replaces the 18 × 18 on every push button, Ajuda and Sair included.
  platform::EscalaTelaInteira(this);
  const int lado = btnHyper->height() * 2 / 3;
  for (QPushButton* b : findChildren<QPushButton*>()) b->setIconSize(QSize(lado, lado));
  // The drawing is made at twice the label's size and shrunk by setScaledContents.
  Image1->setPixmap(DesenhoPrincipal(Image1->size() * 2));

  // ArqConfig is derived from DirPrograma here; btnRelatClick relies on both.
  DirPrograma = files::DirProgramaDe(QCoreApplication::applicationDirPath());
  ArqConfig = files::ArqConfigDe(DirPrograma);

  // This runs before the splash; FormShow runs it again once the splash has closed.
  AtualizaBotoes();
}

void TfrmMain::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Runs only once: a show caused by the window system (restoring from minimized) never starts the
  // splash again.
  if (mostrada_ || evento->spontaneous()) return;
  mostrada_ = true;
  // The splash and the chooser are modal: they run once the window is up.
  QTimer::singleShot(0, this, [this] { FormShow(); });
}

bool TfrmMain::FormShow() {
  auto* splash = new TfrmSplash(this);
  splash->exec();  // frees itself when it closes
  AtualizaBotoes();

  // Kind 0 is the subject choice; btnTrocarClick uses it too.
  TipoArquivo = 0;
  QDialog* escolha = Janela(kArquivo);
  // Result 1 is QDialog::Accepted; a chooser that is not there ends the program just like Cancel.
  if (!escolha || escolha->exec() != 1) {
    emit Terminar();
    return false;
  }
  btnSair->setFocus();
  return true;
}

void TfrmMain::AtualizaBotoes() {
  const bool escolha = Janela(kArquivo) != nullptr;
  const struct {
    QPushButton* botao;
    const char* classe;
    bool comEscolha;
  } botoes[] = {
      {btnHyper, "TfrmHiper", true},        {btnPalavras, "TfrmEditPal", true},
      {btnFrases, "TfrmEditFra", true},     {btnTestes, "TfrmEditTst", true},
      {btnTestes2, "TfrmEditTsh", true},    {btnLocal, "TfrmEditLoc", true},
      {btnTrocar, "TfrmArquivo", false},    {btnAssunto, "TfrmEditAst", false},
      {btnConfig, "TfrmConfig", false},     {btnRelat, "TfrmRel", false},
      {btnEditores, "TfrmEditores", false},
  };
  // A button whose entry has comEscolha also needs the chooser: btnHyper stays disabled without
  // TfrmArquivo, even when TfrmHiper exists.
  for (const auto& b : botoes)
    b.botao->setEnabled(Janela(QLatin1String(b.classe)) != nullptr && (!b.comEscolha || escolha));
  BitBtn1->setEnabled(frmAjuda != nullptr);
}

void TfrmMain::EscolheEAbre(int tipo, const QString& classe) {
  QDialog* escolha = Janela(kArquivo);
  QDialog* editor = Janela(classe);
  if (!escolha || !editor) return;
  TipoArquivo = tipo;
  // The editor opens only when the chooser returns 1; TipoArquivo keeps the last kind afterwards.
  if (escolha->exec() == 1) editor->exec();
}

void TfrmMain::Abre(const QString& classe) {
  if (QDialog* janela = Janela(classe)) janela->exec();
}

void TfrmMain::btnHyperClick() { EscolheEAbre(5, QStringLiteral("TfrmHiper")); }
void TfrmMain::btnPalavrasClick() { EscolheEAbre(1, QStringLiteral("TfrmEditPal")); }
void TfrmMain::btnFrasesClick() { EscolheEAbre(2, QStringLiteral("TfrmEditFra")); }
void TfrmMain::btnTestesClick() { EscolheEAbre(3, QStringLiteral("TfrmEditTst")); }
void TfrmMain::btnTestes2Click() { EscolheEAbre(6, QStringLiteral("TfrmEditTsh")); }
void TfrmMain::btnLocalClick() { EscolheEAbre(4, QStringLiteral("TfrmEditLoc")); }

void TfrmMain::btnTrocarClick() {
  // On Cancel the current subject stays.
  TipoArquivo = 0;
  Abre(kArquivo);
}

void TfrmMain::btnAssuntoClick() { Abre(QStringLiteral("TfrmEditAst")); }
void TfrmMain::btnConfigClick() { Abre(QStringLiteral("TfrmConfig")); }
void TfrmMain::btnEditoresClick() { Abre(QStringLiteral("TfrmEditores")); }

void TfrmMain::btnRelatClick() {
  // The report needs a configuration file that reads correctly; when LeConfiguracao fails, the
  // method returns without the message below.
  if (files::ArquivoExiste(ArqConfig)) {
    if (!LeConfiguracao(this)) return;
    // The names of the file are bare names; any other names no report.
    if (files::NomeSimples(Configuracao.NomeAssunto) &&
        files::NomeSimples(Configuracao.NomeRelatorio + QStringLiteral(".rel"))) {
      ArqRelatorio = files::ArqRelatorioDe(DirPrograma, Configuracao.NomeAssunto, Configuracao.NomeRelatorio);
      if (files::ArquivoExiste(ArqRelatorio)) {
        Abre(QStringLiteral("TfrmRel"));
        return;
      }
    }
  }
  // Reached when there is no configuration, a name is not bare, or the report file is missing.
  platform::MensagemOK(this, QStringLiteral("Relatório não disponível!"), QStringLiteral("Atenção"));
}

void TfrmMain::BitBtn1Click() {
  if (frmAjuda) frmAjuda->exec();
}

void TfrmMain::btnSairClick() { close(); }

// A name that is already registered keeps its factory; only missing names are added.
void RegistraJanelasAutoria() {
  if (!JanelaRegistrada(QStringLiteral("TfrmConfig")))
    RegistraJanela(QStringLiteral("TfrmConfig"), [](QWidget* dono) { return new TfrmConfig(dono); });
  if (!JanelaRegistrada(QStringLiteral("TfrmRel")))
    RegistraJanela(QStringLiteral("TfrmRel"), [](QWidget* dono) { return new TfrmRel(dono); });
  if (!JanelaRegistrada(kArquivo))
    RegistraJanela(kArquivo, [](QWidget* dono) { return new TfrmArquivo(dono); });
}

int Executa(QApplication& aplicacao) {
  QCoreApplication::setApplicationName(QStringLiteral("Pravo II"));
  QApplication::setWindowIcon(IconePrograma());
  RegistraJanelasAutoria();
  frmMain = new TfrmMain;
  frmAjuda = new TfrmAjuda(frmMain);
  // Both connections are queued, so the loop quits after the emitting handler returns; finished
  // comes when Sair closes the menu.
  QObject::connect(frmMain, &TfrmMain::Terminar, &aplicacao, &QCoreApplication::quit, Qt::QueuedConnection);
  QObject::connect(frmMain, &QDialog::finished, &aplicacao, &QCoreApplication::quit, Qt::QueuedConnection);
  frmMain->show();
  const int resultado = aplicacao.exec();
  // frmAjuda was created with frmMain as its owner, so it is only set to nullptr here.
  DestroiJanelas();
  delete frmMain;
  frmMain = nullptr;
  frmAjuda = nullptr;
  return resultado;
}

}  // namespace pravo
