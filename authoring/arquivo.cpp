/*
 * Lets the author pick or create a file of one of eight kinds, as set by the global TipoArquivo,
 * and writes the matching global path. The kind number indexes a table of extensions and display
 * nouns. Each time the program shows the dialog, FormActivate clears it, retitles it with the
 * kind's noun, and lists either the subject folders under DirPrograma (kind 0) or the files of
 * that kind's extension in DirAssunto. Opening a selected entry or creating a new name calls
 * DefineEscolha and ends with result 1; Cancel ends with 2.
 */
#include "authoring/arquivo.h"

#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include "authoring/formulario.h"
#include "authoring/global.h"
#include "authoring/listador.h"
#include "files/pastas.h"
#include "files/texto.h"
#include "platform/escala.h"
#include "platform/lista.h"
#include "platform/mensagens.h"

namespace pravo {

namespace {

// One row per file kind; a row's position in kTipos is the kind number that TipoArquivo and
// DefineEscolha use.
struct Tipo {
  const char* extensao;
  const char* nome;  // UTF-8
};

// The order is binding: DefineEscolha's cases 0 to 7 assume it, so case 4 is ".loc" and case 7 is
// ".rel".
constexpr Tipo kTipos[] = {
    {".ast", "Assunto"},
    {".plv", "Arquivo de Palavras"},
    {".fse", "Arquivo de Frases"},
    {".tst", "Arquivo de Testes"},
    {".loc", "Arquivo do Acerte o Local"},
    {".hpr", "Arquivo de HiperTexto"},
    {".tsh", "Arquivo de Testes HTML"},
    {".rel", "Arquivo de Relatório"},
};
// Taken from the array itself, so TipoValido keeps up with any row added to the table.
constexpr int kNumTipos = static_cast<int>(std::size(kTipos));

// Checked before every table lookup, so a negative kind or one of 8 and above never indexes
// kTipos.
bool TipoValido(int tipo) { return tipo >= 0 && tipo < kNumTipos; }

// The folder part of a path, with its trailing "/".
QString PastaDe(const QString& caminho) { return caminho.left(caminho.lastIndexOf('/') + 1); }

}  // namespace

// An out-of-range kind gives an empty string instead of reading past the table.
QString ExtensaoTipo(int tipo) {
  return TipoValido(tipo) ? QString::fromLatin1(kTipos[tipo].extensao) : QString();
}

// The nouns are stored as UTF-8 because some have accents, such as "Relatório".
QString NomeTipo(int tipo) { return TipoValido(tipo) ? QString::fromUtf8(kTipos[tipo].nome) : QString(); }

// Kind 0 builds the subject file inside a folder of the same name: DirPrograma "P/" and nome "X"
// give "P/X/X.ast". Kinds 1 to 7 are built on the current DirAssunto, so they depend on a subject
// having been chosen first. An invalid kind changes nothing.
void DefineEscolha(int tipo, const QString& nome) {
  const QString ext = ExtensaoTipo(tipo);
  switch (tipo) {
    case 0:
      ArqAssunto = DirPrograma + nome + '/' + nome + ext;
      DirAssunto = files::DirAssuntoDe(DirPrograma, nome);
      break;
    case 1: ArqPalavras = DirAssunto + nome + ext; break;
    case 2: ArqFrases = DirAssunto + nome + ext; break;
    case 3: ArqTestes = DirAssunto + nome + ext; break;
    case 4:
      ArqLocal = DirAssunto + nome + ext;
      // Kinds 4, 5 and 6 also record their file's folder, taken from the path just built.
      DirLocal = PastaDe(ArqLocal);
      break;
    case 5:
      ArqHiper = DirAssunto + nome + ext;
      DirHiper = PastaDe(ArqHiper);
      break;
    case 6:
      ArqTesteHTML = DirAssunto + nome + ext;
      DirTesteHTML = PastaDe(ArqTesteHTML);
      break;
    case 7: ArqRelatorio = DirAssunto + nome + ext; break;
    default: break;
  }
}

TfrmArquivo::TfrmArquivo(QWidget* dono) : QDialog(dono) {
  setObjectName(QStringLiteral("frmArquivo"));
  setWindowTitle(QStringLiteral("Escolher ..."));
  setFont(FonteDesenho(QStringLiteral("MS Sans Serif"), 13));
  resize(403, 255);

  GroupBox1 = new QGroupBox(QStringLiteral(" Abrir ... existente "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 201, 239);
  lbAssuntos = new QListWidget(GroupBox1);
  lbAssuntos->setObjectName(QStringLiteral("lbAssuntos"));
  lbAssuntos->setGeometry(10, 24, 181, 166);
  // The list widget stays empty until FormActivate fills it.
  platform::SoMarcaEscolhida(lbAssuntos);
  btnAbrir = Botao(QStringLiteral("Abrir"), "btnAbrir", QRect(58, 200, 85, 27), GroupBox1);
  // Stays off until an entry is selected (lbAssuntosClick).
  btnAbrir->setEnabled(false);

  // Used only to enumerate folder or file names for the list; it is never shown on its own.
  FileListBox1 = new CaixaArquivos(this);

  GroupBox2 = new QGroupBox(QStringLiteral(" Criar novo ..."), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  GroupBox2->setGeometry(217, 8, 178, 131);
  edtNovo = new QLineEdit(GroupBox2);
  edtNovo->setObjectName(QStringLiteral("edtNovo"));
  edtNovo->setGeometry(10, 32, 158, 23);
  btnCriar = Botao(QStringLiteral("Criar"), "btnCriar", QRect(46, 80, 85, 27), GroupBox2);
  // Stays off until the name field holds text that is not blank (edtNovoChange).
  btnCriar->setEnabled(false);

  btnCancelar = Botao(QStringLiteral("Cancelar"), "btnCancelar", QRect(263, 212, 85, 27), this);

  // Enter presses "Criar" while the new name is being typed and "Abrir"
  // everywhere else.
  btnAbrir->setDefault(true);
  // The filter moves the default button as the name field gains and loses focus; see eventFilter.
  edtNovo->installEventFilter(this);

  // A selection change and a plain click both lead to the same check, so Abrir is enabled however
  // the entry was picked.
  connect(lbAssuntos, &QListWidget::itemSelectionChanged, this, [this] { lbAssuntosClick(); });
  connect(lbAssuntos, &QListWidget::itemClicked, this, [this] { lbAssuntosClick(); });
  connect(lbAssuntos, &QListWidget::itemDoubleClicked, this, [this] { lbAssuntosDblClick(); });
  connect(edtNovo, &QLineEdit::textChanged, this, [this] { edtNovoChange(); });
  connect(btnAbrir, &QPushButton::clicked, this, [this] { btnAbrirClick(); });
  connect(btnCriar, &QPushButton::clicked, this, [this] { btnCriarClick(); });
  // Result 2 means cancelled; both choosing paths end with 1.
  connect(btnCancelar, &QPushButton::clicked, this, [this] { done(2); });

  setTabOrder(lbAssuntos, btnAbrir);
  setTabOrder(btnAbrir, edtNovo);
  setTabOrder(edtNovo, btnCriar);
  setTabOrder(btnCriar, btnCancelar);

  platform::EscalaJanelaPequena(this);
  setFixedSize(size());
  platform::CentraNaTela(this);
  // Captured after scaling. Each retitle then starts from this base font, never from a font an
  // earlier, longer title already shrank.
  fonteTitulo_ = GroupBox1->font();
}

void TfrmArquivo::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Only shows the program asks for reset the dialog; a spontaneous show, such as a restore from
  // the window system, keeps what the author has typed.
  if (!evento->spontaneous()) FormActivate();
}

bool TfrmArquivo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edtNovo) {
    if (evento->type() == QEvent::FocusIn) {
      btnCriar->setDefault(true);
    } else if (evento->type() == QEvent::FocusOut) {
      btnAbrir->setDefault(true);
    } else if (evento->type() == QEvent::KeyPress) {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        // Enter inside the name field is always consumed, even when Criar is disabled, so it never
        // falls through to Abrir with a half-typed name.
        if (btnCriar->isEnabled()) btnCriar->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// A long noun ("Arquivo do Acerte o Local") makes a title wider than its
// box: its font then shrinks, down to three quarters, until it fits.
void TfrmArquivo::DefineTitulo(QGroupBox* caixa, const QString& titulo) {
  QFont f = fonteTitulo_;
  // Leaves a 5% margin: a 201-pixel box gives 201 - 10 = 191 pixels for the title.
  const int espaco = caixa->width() - caixa->width() / 20;
  // With a 16-pixel font the floor is 12. A font sized in points has pixelSize() of -1, so the
  // loop never runs.
  const int minimo = qMax(1, fonteTitulo_.pixelSize() * 3 / 4);
  while (f.pixelSize() > minimo && QFontMetrics(f).horizontalAdvance(titulo) > espaco)
    f.setPixelSize(f.pixelSize() - 1);
  caixa->setFont(f);
  caixa->setTitle(titulo);
}

void TfrmArquivo::FormActivate() {
  edtNovo->clear();
  lbAssuntos->clear();
  btnAbrir->setEnabled(false);
  btnCriar->setEnabled(false);
  // With an invalid kind nothing can be created, and the list below stays empty.
  edtNovo->setEnabled(TipoValido(TipoArquivo));

  const QString nome = NomeTipo(TipoArquivo);
  setWindowTitle(QStringLiteral("Escolher ") + nome);
  DefineTitulo(GroupBox1, QStringLiteral(" Abrir ") + nome + QStringLiteral(" existente"));
  DefineTitulo(GroupBox2, QStringLiteral(" Criar novo ") + nome);

  // Kind 0 lists folders and kinds 1 to 7 list files; an invalid kind lists nothing.
  if (TipoArquivo == 0)
    ListaPastasAssunto();
  else if (TipoValido(TipoArquivo))
    ListaArquivosTipo();
  // Filling the list may fire selection changes that enable Abrir, so the dialog opens with
  // nothing chosen and Abrir off.
  lbAssuntos->clearSelection();
  btnAbrir->setEnabled(false);
  lbAssuntos->setFocus();
}

void TfrmArquivo::ListaPastasAssunto() {
  FileListBox1->DefinePastas(true);
  FileListBox1->DefinePasta(DirPrograma);
  for (const QString& pasta : FileListBox1->Itens()) {
    // The help pages' folder and the original data folder are no subjects
    // (spelt exactly so; another spelling is listed).
    if (pasta == QLatin1String("Ajuda_arquivos") || pasta == QLatin1String("OrigData")) continue;
    lbAssuntos->addItem(pasta);
  }
}

void TfrmArquivo::ListaArquivosTipo() {
  FileListBox1->DefinePastas(false);
  FileListBox1->DefineMascara(QStringLiteral("*") + ExtensaoTipo(TipoArquivo));
  FileListBox1->DefinePasta(DirAssunto);
  // Drops the last four characters, the dot and the three-letter extension: "Rel1.rel" becomes
  // "Rel1".
  for (const QString& arquivo : FileListBox1->Itens()) lbAssuntos->addItem(arquivo.left(arquivo.size() - 4));
}

void TfrmArquivo::lbAssuntosClick() {
  if (lbAssuntos->count() > 0 && !lbAssuntos->selectedItems().isEmpty()) btnAbrir->setEnabled(true);
}

void TfrmArquivo::lbAssuntosDblClick() {
  // An empty list has nothing to open; btnAbrirClick still returns when nothing is selected.
  if (lbAssuntos->count() == 0) return;
  btnAbrir->setEnabled(true);
  btnAbrirClick();
}

// Criar is enabled only when files::Apara leaves a non-empty name.
void TfrmArquivo::edtNovoChange() { btnCriar->setEnabled(!files::Apara(edtNovo->text()).isEmpty()); }

void TfrmArquivo::btnAbrirClick() {
  const QList<QListWidgetItem*> escolhidos = lbAssuntos->selectedItems();
  if (escolhidos.isEmpty() || !TipoValido(TipoArquivo)) return;
  // Only the first selected entry counts.
  DefineEscolha(TipoArquivo, escolhidos.first()->text());
  done(1);
}

void TfrmArquivo::btnCriarClick() {
  const QString nome = files::Apara(edtNovo->text());
  if (nome.isEmpty() || !TipoValido(TipoArquivo)) return;
  // A name is a name inside the program or subject folder, never a path;
  // and the records keep names in the Windows-1252 code page, so a name
  // with other characters could not be found again from them.
  QString problema;
  if (!files::NomeSimples(nome))
    problema = QStringLiteral("O nome não pode conter \"/\" nem \"\\\", nem ser \".\" ou \"..\".");
  else if (files::DeAnsi(files::ParaAnsi(nome)) != nome)
    problema = QStringLiteral("O nome tem caracteres que não podem ser gravados nos arquivos.");
  if (!problema.isEmpty()) {
    platform::MensagemOK(this, QStringLiteral("Nome inválido!\n") + problema, QStringLiteral("Atenção !"));
    edtNovo->setFocus();
    edtNovo->selectAll();
    return;
  }
  // Runs before the folder is made, so DirAssunto already holds the new subject's folder path.
  DefineEscolha(TipoArquivo, nome);
  if (TipoArquivo == 0) {
    // A folder spelt in another case counts as existing: it would be the
    // same subject to the player.
    const bool criada = !files::PastaExiste(DirAssunto) && !files::ArquivoExiste(DirAssunto.chopped(1)) &&
                        QDir().mkdir(files::ResolveCaminho(DirAssunto));
    if (!criada)
      platform::MensagemOK(this, QStringLiteral("Erro ao criar Diretório"), QStringLiteral("Atenção !"));
  }
  done(1);
}

}  // namespace pravo
