/*
 * A full-screen rich-text document editor with menus, a toolbar and a three-panel status bar.
 * Every command is a QAction; most run through Protege, which turns a thrown std::exception into
 * an error message. Loading goes through LeDocumento, which accepts only plain files within
 * files::kMaiorDocumento and hands the bytes to PoeConteudo. Saving goes through Grava, which
 * serializes with Conteudo, refuses an oversized result and writes the whole file.
 * ConfirmSaveChanges guards New, Open and closing, and AposArquivo or AposNovo run after each
 * successful file operation. Local JPEG and PNG pictures pasted in get their bytes embedded by
 * CaixaTexto.
 */
#include "authoring/documents/editor_documento.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFormat>
#include <QTextFragment>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cerrno>
#include <cmath>
#include <stdexcept>

#include "authoring/erros.h"
#include "authoring/formulario.h"
#include "authoring/global.h"
#include "files/abertura.h"
#include "files/arquivo_registros.h"
#include "files/gravacao.h"
#include "files/pastas.h"
#include "platform/dialogo_arquivos.h"
#include "platform/escala.h"
#include "platform/figura.h"
#include "platform/rtf/impressao.h"
#include "platform/rtf/leitor.h"
#include "platform/mensagens.h"

namespace pravo {

namespace {

// The title of every warning and question the editor shows.
const QString kAtencao = QStringLiteral("Atenção!");

using files::IoError;

// Only a plain file is read: a pipe or a device is refused at once, so a
// pipe chosen or dropped as a document never holds the program.
void AbreParaLer(const QString& caminho, QFile& arquivo) {
  // An unresolvable path is reported as ENOENT. erro also starts at ENOENT, so a failure that sets
  // no code still reads as "not found".
  const QString real = files::ResolveCaminho(caminho);
  int erro = ENOENT;
  if (real.isEmpty() || !files::AbreArquivoComum(arquivo, real, QIODevice::ReadOnly, false, &erro))
    throw IoError(files::FalhaDoSistema(erro), caminho);
}

QByteArray Le(QFile& arquivo, const QString& caminho, qint64 limite) {
  // A negative limit reads everything; otherwise at most limite bytes are read. Any device error
  // becomes an IoError of kind Other.
  QByteArray bytes = limite < 0 ? arquivo.readAll() : arquivo.read(limite);
  if (arquivo.error() != QFileDevice::NoError) throw IoError(IoError::Kind::Other, caminho);
  return bytes;
}

// Sizes as the teacher reads them: "23,6 MB".
QString Megabytes(qint64 bytes) {
  // Divides by 1 << 20 = 1048576: 24746394 bytes give "23,6 MB", with the Brazilian decimal comma.
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(bytes) / (1 << 20), 'f', 1) +
         QStringLiteral(" MB");
}
// Whole megabytes, rounded down by the shift.
QString MaiorDocumento() { return QString::number(files::kMaiorDocumento >> 20) + QStringLiteral(" MB"); }

// The kind of picture the bytes are, as the rich-text writer names it; empty
// for any other.
QString TipoDeFigura(const QByteArray& bytes) {
  // Judged by the leading bytes, not by the file name's extension.
  switch (platform::Figura::PelaAssinatura(bytes)) {
    case platform::Figura::Formato::JPEG: return QStringLiteral("jpeg");
    case platform::Figura::Formato::PNG: return QStringLiteral("png");
    default: return {};
  }
}

// The pictures of local JPEG and PNG files between the two positions take
// the files' bytes as their own, with the size they are shown at; a file
// too large for a document keeps none.
void GuardaBytesDasFiguras(QTextDocument* doc, int de, int ate) {
  struct Figura {
    int posicao;
    QTextImageFormat formato;
  };
  QList<Figura> figuras;
  // Walks the blocks from the one holding de. Fragments that start outside [de, ate) or are not
  // images are skipped.
  for (QTextBlock b = doc->findBlock(de); b.isValid() && b.position() <= ate; b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (fr.position() < de || fr.position() >= ate || !fr.charFormat().isImageFormat()) continue;
      const QTextImageFormat f = fr.charFormat().toImageFormat();
      // Only pictures that have no embedded bytes yet and that name a local file are taken. A
      // fragment of length n holds n image characters with one format, so each position is
      // recorded separately.
      if (!f.hasProperty(platform::rtf::kFiguraDados) && QUrl(f.name()).isLocalFile())
        for (int i = 0; i < fr.length(); ++i) figuras << Figura{fr.position() + i, f};
    }
  // The bytes go in with the paste, one step to undo.
  QTextCursor c(doc);
  // Joins the paste's own edit block, so a single undo removes the pasted text and the embedded
  // bytes together.
  c.joinPreviousEditBlock();
  for (Figura& figura : figuras) {
    QTextImageFormat& f = figura.formato;
    QByteArray bytes;
    // Read with half of kMaiorDocumento as the limit. If LeArquivoComum returns false, the picture
    // stays a plain file link.
    if (!files::LeArquivoComum(QUrl(f.name()).toLocalFile(), &bytes, files::kMaiorDocumento / 2)) continue;
    const QString tipo = TipoDeFigura(bytes);
    const QVariant recurso = doc->resource(QTextDocument::ImageResource, QUrl(f.name()));
    // The size comes from the image the document already loaded; if none was loaded, the size is
    // empty and the picture is skipped below.
    const QSize natural = recurso.canConvert<QImage>() ? recurso.value<QImage>().size() : QSize();
    if (tipo.isEmpty() || natural.isEmpty()) continue;
    // Any side the format leaves unset takes the natural size: a width of 300 with no height, on a
    // 640x480 picture, is shown as 300x480.
    const QSizeF mostrada(f.width() > 0 ? f.width() : natural.width(), f.height() > 0 ? f.height() : natural.height());
    f.setProperty(platform::rtf::kFiguraDados, bytes);
    f.setProperty(platform::rtf::kFiguraTipo, tipo);
    // Natural pixel width and height, then the shown width and height in twips, then two fixed
    // 100s.
    f.setProperty(platform::rtf::kFiguraMedidas,
                  QVariant::fromValue(QList<int>{natural.width(), natural.height(),
                                                 int(std::lround(platform::DocParaTwips(mostrada.width()))),
                                                 int(std::lround(platform::DocParaTwips(mostrada.height()))), 100,
                                                 100}));
    // Selects just that one image character so the new format replaces its old one.
    c.setPosition(figura.posicao);
    c.setPosition(figura.posicao + 1, QTextCursor::KeepAnchor);
    c.setCharFormat(f);
  }
  c.endEditBlock();
}

}  // namespace

QByteArray LeArquivo(const QString& caminho, qint64 limite) {
  QFile arquivo;
  AbreParaLer(caminho, arquivo);
  return Le(arquivo, caminho, limite);
}

// Returns false with bytes emptied when the document is too large. Open and read failures throw
// IoError instead.
bool LeDocumento(const QString& caminho, QByteArray* bytes) {
  QFile arquivo;
  AbreParaLer(caminho, arquivo);
  bytes->clear();
  // Told from the size before anything is read; a file that grows meanwhile
  // is read only one byte past the limit.
  if (arquivo.size() > files::kMaiorDocumento) return false;
  *bytes = Le(arquivo, caminho, files::kMaiorDocumento + 1);
  // Reading kMaiorDocumento + 1 bytes is enough to tell a file that grew past the limit from one
  // that fits.
  if (bytes->size() <= files::kMaiorDocumento) return true;
  bytes->clear();
  return false;
}

void GravaArquivoInteiro(const QString& caminho, const QByteArray& bytes) {
  const QString real = files::ResolveCaminho(caminho);
  // An empty resolved path is reported as file not found, and nothing is written.
  if (real.isEmpty()) throw IoError(IoError::Kind::FileNotFound, caminho);
  files::GravaInteiro(real, bytes);
}

LinhaColuna PosicaoDoCursor(const QTextEdit* editor) {
  const QTextDocument* doc = editor->document();
  const int pos = editor->textCursor().selectionStart();
  const QTextBlock bloco = doc->findBlock(pos);
  LinhaColuna r;
  if (!bloco.isValid()) return r;
  for (QTextBlock b = doc->begin(); b.isValid() && b != bloco; b = b.next()) {
    const QTextLayout* l = b.layout();
    r.linha += (l && l->lineCount() > 0) ? l->lineCount() : 1;
  }
  r.coluna = pos - bloco.position();
  if (const QTextLayout* l = bloco.layout(); l && l->lineCount() > 0) {
    // Inside a wrapped block, the line's number is added and the column is made relative to that
    // line's start.
    const QTextLine linha = l->lineForTextPosition(r.coluna);
    if (linha.isValid()) {
      r.linha += linha.lineNumber();
      r.coluna -= linha.textStart();
    }
  }
  return r;
}

void CaixaTexto::insertFromMimeData(const QMimeData* dados) {
  // Taken before the paste; afterwards the cursor sits at the end of the inserted text, which
  // closes the range to scan.
  const int inicio = textCursor().selectionStart();
  QTextEdit::insertFromMimeData(dados);
  // Only rich-text mode can hold pictures.
  if (acceptRichText()) GuardaBytesDasFiguras(document(), inicio, textCursor().position());
}

EditorDocumento::EditorDocumento(const Arquivos& arquivos, QWidget* dono) : QDialog(dono) {
  // The whole screen and no border icons: "Sai&r" leaves.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(FonteDesenho(QStringLiteral("MS Sans Serif"), 13));

  corpo_ = new QVBoxLayout(this);
  corpo_->setContentsMargins(0, 0, 0, 0);
  corpo_->setSpacing(0);

  // The actions: each menu item and tool button runs one, and the shortcut
  // belongs to it.
  FileNewCmd = Acao("FileNewCmd", QStringLiteral("&Novo"), QStringLiteral("Criar um novo arquivo"),
                    QKeySequence(Qt::CTRL | Qt::Key_N), &EditorDocumento::FileNew);
  FileOpenCmd = Acao("FileOpenCmd", QStringLiteral("A&brir..."), QStringLiteral("Abrir um arquivo existente"),
                     QKeySequence(Qt::CTRL | Qt::Key_O), &EditorDocumento::FileOpen);
  // FileSave returns bool, so it cannot be passed as a void member; it is connected directly,
  // outside Protege, and Grava guards its own steps.
  FileSaveCmd = Acao("FileSaveCmd", QStringLiteral("&Salvar"), QStringLiteral("Salvar o arquivo corrente"),
                     QKeySequence(Qt::CTRL | Qt::Key_S), nullptr);
  connect(FileSaveCmd, &QAction::triggered, this, [this] { FileSave(); });
  FileSaveAsCmd = Acao("FileSaveAsCmd", QStringLiteral("Salvar &como..."),
                       QStringLiteral("Salvar o arquivo corrente com um novo nome"), QKeySequence(), nullptr);
  connect(FileSaveAsCmd, &QAction::triggered, this, [this] { FileSaveAs(); });
  FilePrintCmd = Acao("FilePrintCmd", QStringLiteral("&Imprimir"), QStringLiteral("Imprimir o arquivo corrente"),
                      QKeySequence(Qt::CTRL | Qt::Key_P), &EditorDocumento::FilePrint);
  FileExitCmd = Acao("FileExitCmd", QStringLiteral("Sai&r"), QStringLiteral("Sair do Editor"),
                     QKeySequence(Qt::ALT | Qt::Key_X), &EditorDocumento::FileExit);
  EditUndoCmd = Acao("EditUndoCmd", QStringLiteral("&Desfazer"), QStringLiteral("Desfazer a última ação"),
                     QKeySequence(Qt::CTRL | Qt::Key_Z), &EditorDocumento::EditUndo);
  EditCutCmd = Acao("EditCutCmd", QStringLiteral("Recor&tar"), QStringLiteral("Apagar o item selecionado"),
                    QKeySequence(Qt::CTRL | Qt::Key_X), &EditorDocumento::EditCut);
  EditCopyCmd = Acao("EditCopyCmd", QStringLiteral("&Copiar"),
                     QStringLiteral("Copiar o item selecionado para o ClipBoard"), QKeySequence(Qt::CTRL | Qt::Key_C),
                     &EditorDocumento::EditCopy);
  EditPasteCmd = Acao("EditPasteCmd", QStringLiteral("C&olar"), QStringLiteral("Colar o conteúdo do ClipBoard"),
                      QKeySequence(Qt::CTRL | Qt::Key_V), &EditorDocumento::EditPaste);
  SelectFontCmd = Acao("SelectFontCmd", QStringLiteral("&Fonte..."), QStringLiteral("Alterar o Fonte"),
                       QKeySequence(), nullptr);
  // SelectFont is wrapped in Protege here, just as Acao wraps the other commands.
  connect(SelectFontCmd, &QAction::triggered, this, [this] { Protege([this] { SelectFont(); }); });

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  Arquivo1 = MainMenu->addMenu(QStringLiteral("&Arquivo"));
  Arquivo1->setObjectName(QStringLiteral("Arquivo1"));
  Arquivo1->addActions({FileNewCmd, FileOpenCmd, FileSaveCmd, FileSaveAsCmd});
  Arquivo1->addSeparator();
  Arquivo1->addAction(FilePrintCmd);
  Arquivo1->addSeparator();
  Arquivo1->addAction(FileExitCmd);
  Editar1 = MainMenu->addMenu(QStringLiteral("&Editar"));
  Editar1->setObjectName(QStringLiteral("Editar1"));
  Editar1->addAction(EditUndoCmd);
  Editar1->addSeparator();
  Editar1->addActions({EditCutCmd, EditCopyCmd, EditPasteCmd});
  Editar1->addSeparator();
  Editar1->addAction(SelectFontCmd);
  // Menu tooltips are hidden; the hint still reaches the status bar as a status tip.
  for (QMenu* m : {Arquivo1, Editar1}) m->setToolTipsVisible(false);
  corpo_->setMenuBar(MainMenu);

  StandardToolBar = new QToolBar(this);
  StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
  StandardToolBar->setMovable(false);
  StandardToolBar->setFloatable(false);
  StandardToolBar->setIconSize(QSize(20, 20));
  ToolButton1 = BotaoDe(FileNewCmd, "ToolButton1", QStringLiteral("document-new"));
  OpenButton = BotaoDe(FileOpenCmd, "OpenButton", QStringLiteral("document-open"));
  SaveButton = BotaoDe(FileSaveCmd, "SaveButton", QStringLiteral("document-save"));
  PrintButton = BotaoDe(FilePrintCmd, "PrintButton", QStringLiteral("document-print"));
  StandardToolBar->addSeparator();
  CutButton = BotaoDe(EditCutCmd, "CutButton", QStringLiteral("edit-cut"));
  CopyButton = BotaoDe(EditCopyCmd, "CopyButton", QStringLiteral("edit-copy"));
  PasteButton = BotaoDe(EditPasteCmd, "PasteButton", QStringLiteral("edit-paste"));
  UndoButton = BotaoDe(EditUndoCmd, "UndoButton", QStringLiteral("edit-undo"));
  corpo_->addWidget(StandardToolBar);

  Editor = new CaixaTexto(this);
  Editor->setObjectName(QStringLiteral("Editor"));
  Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  corpo_->addWidget(Editor, 1);

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);
  // Panel 0 shows the caret position and panel 1 the modified flag.
  const int larguras[3] = {120, 100, 50};
  for (int i = 0; i < 3; ++i) {
    paineis_[i] = new QLabel(StatusBar);
    paineis_[i]->setFixedWidth(larguras[i]);
    paineis_[i]->setFrameShape(QFrame::StyledPanel);
    paineis_[i]->setFrameShadow(QFrame::Sunken);
    StatusBar->addWidget(paineis_[i]);
  }
  paineis_[1]->setAlignment(Qt::AlignCenter);
  corpo_->addWidget(StatusBar);

  // Edits, selection, undo state and clipboard changes all re-check which edit actions are
  // enabled.
  connect(Editor, &QTextEdit::textChanged, this, &EditorDocumento::RichEditChange);
  connect(Editor, &QTextEdit::cursorPositionChanged, this, &EditorDocumento::ShowCaretPosition);
  connect(Editor, &QTextEdit::selectionChanged, this, &EditorDocumento::ActionList2Update);
  connect(Editor, &QTextEdit::undoAvailable, this, &EditorDocumento::ActionList2Update);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditorDocumento::ActionList2Update);

  // Both file dialogs start in the program's folder.
  for (QFileDialog** d : {&OpenDialog, &SaveDialog}) {
    *d = new QFileDialog(this);
    platform::PreparaDialogoArquivos(*d);
    (*d)->setNameFilter(arquivos.filtro);
    (*d)->setDefaultSuffix(arquivos.extensao);
    (*d)->setDirectory(files::ResolveCaminho(DirPrograma));
    // A name typed and confirmed with Enter can leave the name field's
    // completion list on screen after the dialog has gone.
    connect(*d, &QDialog::finished, *d, [dialogo = *d] {
      for (QCompleter* c : dialogo->findChildren<QCompleter*>())
        if (c->popup()) c->popup()->hide();
    });
  }
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setWindowTitle(QStringLiteral("Abrir"));
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog->setFileMode(QFileDialog::ExistingFile);
  SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
  SaveDialog->setWindowTitle(QStringLiteral("Salvar como"));
  SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
  SaveDialog->setFileMode(QFileDialog::AnyFile);
  // The overwrite question is the editor's own.
  SaveDialog->setOption(QFileDialog::DontConfirmOverwrite);

  // Sized to the screen, with no design scaling.
  platform::CobreTela(this);
}

QAction* EditorDocumento::Acao(const char* nome, const QString& texto, const QString& dica,
                               const QKeySequence& atalho, void (EditorDocumento::*comando)()) {
  auto* a = new QAction(texto, this);
  a->setObjectName(QLatin1String(nome));
  a->setToolTip(dica);
  a->setStatusTip(dica);
  a->setShortcut(atalho);
  // WindowShortcut, together with addAction on the dialog, makes each shortcut work anywhere in
  // the editor window, not just when its menu is open.
  a->setShortcutContext(Qt::WindowShortcut);
  addAction(a);
  // A null command means the caller connects triggered itself, as with Save, Save As and Font.
  if (comando) connect(a, &QAction::triggered, this, [this, comando] { Protege([this, comando] { (this->*comando)(); }); });
  return a;
}

QToolButton* EditorDocumento::BotaoDe(QAction* acao, const char* nome, const QString& icone) {
  auto* b = new QToolButton(StandardToolBar);
  b->setObjectName(QLatin1String(nome));
  b->setAutoRaise(true);
  b->setDefaultAction(acao);
  b->setIcon(QIcon::fromTheme(icone));
  // Without a theme icon, the button shows the action's text instead of a blank face.
  if (b->icon().isNull()) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  StandardToolBar->addWidget(b);
  return b;
}

// Only std::exception is caught and reported; the return value tells whether the command finished
// without throwing.
bool EditorDocumento::Protege(const std::function<void()>& comando) {
  try {
    comando();
    return true;
  } catch (const std::exception& erro) {
    MostraErro(this, erro);
    return false;
  }
}

void EditorDocumento::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;
  // ativado_ stays false until the deferred activation has run.
  ativado_ = false;
  FormShow();
  // The activation runs inside the modal loop, so that it may ask.
  QTimer::singleShot(0, this, [this] {
    // Skipped if the editor was closed before the timer fired.
    if (isVisible()) Protege([this] { FormActivate(); });
    ativado_ = true;
  });
}

void EditorDocumento::FormShow() {
  ShowCaretPosition();
  RichEditChange();
  ActionList2Update();
  Editor->setFocus();
}

// Empty, so Esc, which QDialog routes to reject, never leaves the editor; only Sair and the close
// path do.
void EditorDocumento::reject() {}

void EditorDocumento::closeEvent(QCloseEvent* e) {
  // A hidden editor closes without asking about unsaved changes.
  if (!isVisible()) {
    e->accept();
    return;
  }
  if (!FormCloseQuery()) {
    e->ignore();
    return;
  }
  e->accept();
  // Calls QDialog::done directly to end exec with result 2.
  QDialog::done(2);
}

bool EditorDocumento::FormCloseQuery() { return ConfirmSaveChanges(); }

bool EditorDocumento::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {
    // ShowHint: a hint fills the bar as one panel; none brings the three
    // panels back.
    const QString dica = static_cast<QStatusTipEvent*>(e)->tip();
    if (dica.isEmpty())
      StatusBar->clearMessage();
    else
      StatusBar->showMessage(dica);
    // The event is consumed, so the status bar shows the hint itself.
    return true;
  }
  return QDialog::event(e);
}

// An index outside 0 to 2 gives an empty string.
QString EditorDocumento::Painel(int i) const { return (i >= 0 && i < 3) ? paineis_[i]->text() : QString(); }
// The panels count as visible while no hint message is shown.
bool EditorDocumento::PaineisVisiveis() const { return StatusBar->currentMessage().isEmpty(); }
QString EditorDocumento::Dica() const { return StatusBar->currentMessage(); }

void EditorDocumento::Esvazia() { Editor->clear(); }

bool EditorDocumento::ConfirmSaveChanges() {
  // An unmodified document needs no question.
  if (!Editor->document()->isModified()) return true;
  switch (platform::PerguntaSimNaoCancela(
      this, QStringLiteral("Salvar alterações para ") + DocumentName() + QStringLiteral(" ?"), kAtencao)) {
    // Yes saves, and leaving depends on the save succeeding. No discards the changes; any other
    // answer (Cancel) stays.
    case 1: return FileSave();
    case 0: return true;
    default: return false;
  }
}

bool EditorDocumento::LoadDocument(const QString& nome) {
  QByteArray bytes;
  if (!LeDocumento(nome, &bytes)) {
    platform::AvisoOK(this,
                      QStringLiteral("O arquivo ") + nome + QStringLiteral(" tem mais de ") + MaiorDocumento() +
                          QStringLiteral(", o maior documento que o Zelmo II mostra, e não foi aberto !"),
                      kAtencao);
    return false;
  }
  // Exceptions from PoeConteudo propagate to the caller's Protege.
  PoeConteudo(bytes);
  SetDocumentName(nome);
  Editor->setFocus();
  // Reset after the content is set, so loading itself never counts as a change.
  Editor->document()->setModified(false);
  ShowModifiedState(false);
  return true;
}

void EditorDocumento::FileNew() {
  if (!ConfirmSaveChanges()) return;
  // Marked with kSemNome, so the next save goes through Save As.
  SetDocumentName(kSemNome);
  Esvazia();
  Editor->document()->setModified(false);
  ShowModifiedState(false);
  AposNovo();
}

void EditorDocumento::FileOpen() {
  if (!ConfirmSaveChanges()) return;
  if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return;
  // An oversized file leaves the current document and its name untouched.
  if (!LoadDocument(OpenDialog->selectedFiles().constFirst())) return;
  // The dialog offers no read-only choice: documents open editable.
  Editor->setReadOnly(false);
  AposArquivo();
}

bool EditorDocumento::Grava(const QString& caminho) {
  QByteArray bytes;
  // Conteudo may throw; Protege reports the error, and the document stays modified.
  if (!Protege([&] { bytes = Conteudo(); })) return false;
  if (bytes.size() > files::kMaiorDocumento) {
    // A page the player could not show is not written at all.
    platform::AvisoOK(this,
                      QStringLiteral("O documento ficaria com ") + Megabytes(bytes.size()) +
                          QStringLiteral(", mais do que os ") + MaiorDocumento() +
                          QStringLiteral(" que o Zelmo II mostra, e não foi salvo. Diminua ou retire figuras, "
                                         "ou divida o texto em mais de uma página !"),
                      kAtencao);
    return false;
  }
  // Only a successful write clears the modified flag.
  if (!Protege([&] { GravaArquivoInteiro(caminho, bytes); })) return false;
  Editor->document()->setModified(false);
  ShowModifiedState(false);
  return true;
}

bool EditorDocumento::FileSave() {
  // A document that has never been saved must get a name first.
  if (DocumentName() == kSemNome) return FileSaveAs();
  if (!Grava(DocumentName())) return false;
  AposArquivo();
  return true;
}

bool EditorDocumento::FileSaveAs() {
  if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) return false;
  const QString nome = SaveDialog->selectedFiles().constFirst();
  // The overwrite question defaults to No, and declining it writes nothing.
  if (files::ArquivoExiste(nome) &&
      !platform::PerguntaSimNaoPadraoNao(this, QStringLiteral("Sobrepor ") + nome + QStringLiteral(" ?"), kAtencao))
    return false;
  if (!Grava(nome)) return false;
  // The name changes only after the write has succeeded.
  SetDocumentName(nome);
  AposArquivo();
  return true;
}

void EditorDocumento::FilePrint() {
  // Printing runs at the printer's full resolution.
  QPrinter impressora(QPrinter::HighResolution);
  QPrintDialog dialogo(&impressora, this);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  if (dialogo.exec() != QDialog::Accepted) return;
  if (!platform::ImprimeRTF(impressora, DocumentName(), *Editor->document()))
    throw std::runtime_error("Erro de impressão: não foi possível iniciar a impressão.");
}

// Goes through closeEvent, so unsaved changes are still asked about.
void EditorDocumento::FileExit() { close(); }

void EditorDocumento::EditUndo() { Editor->undo(); }
void EditorDocumento::EditCut() { Editor->cut(); }
void EditorDocumento::EditCopy() { Editor->copy(); }
void EditorDocumento::EditPaste() { Editor->paste(); }

void EditorDocumento::ActionList2Update() {
  // Cut and Copy need a selection; Undo and Paste follow the document and the clipboard.
  const bool selecao = Editor->textCursor().hasSelection();
  EditCutCmd->setEnabled(selecao);
  EditCopyCmd->setEnabled(selecao);
  EditUndoCmd->setEnabled(Editor->document()->isUndoAvailable());
  EditPasteCmd->setEnabled(Editor->canPaste());
}

void EditorDocumento::RichEditChange() {
  ShowModifiedState(Editor->document()->isModified());
  ActionList2Update();
}

void EditorDocumento::ShowCaretPosition() {
  const LinhaColuna p = PosicaoDoCursor(Editor);
  // Shown one-based and padded to three places: internal 0,0 displays as "Lin:   1   Col:   1".
  paineis_[0]->setText(QString::asprintf("Lin: %3d   Col: %3d", p.linha + 1, p.coluna + 1));
}

void EditorDocumento::ShowModifiedState(bool modificado) {
  // The panel is blank when the document is unmodified.
  paineis_[1]->setText(modificado ? QStringLiteral("Modificado") : QString());
}

}  // namespace pravo
