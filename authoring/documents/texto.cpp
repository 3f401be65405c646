/*
 * Edits one RTF document in a QTextEdit, with a formatting toolbar and an indent ruler added on
 * top of EditorDocumento's file handling. Toolbar handlers apply a partial QTextCharFormat, an
 * alignment or bullets to the editor. SelectionChange works the other way, copying the caret's
 * format, paragraph alignment, bullets and indents into the controls and ruler markers; it sets
 * FSyncingToolbar so that the handlers fired by those updates write nothing back. A ruler marker's
 * drag is tracked through the event filter and becomes a paragraph indent on release. Files
 * dropped on the window or the editor open only if they are RTF, after the unsaved-changes check.
 */
#include "authoring/documents/texto.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "authoring/documents/recuos.h"
#include "authoring/documents/regua.h"
#include "authoring/documents/setas_numero.h"
#include "platform/fonte.h"
#include "platform/mensagens.h"
#include "platform/rtf/escritor.h"
#include "platform/rtf/leitor.h"
#include "platform/teclado.h"

namespace pravo {

namespace {

constexpr uint32_t kAmareloEditor = 14745599;  // $E0FFFF
// The rich-edit control's largest font size.
constexpr int kMaiorTamanho = 1638;
// The longest dropped name that is taken.
constexpr int kMaiorNome = 260;

// The first family of the format when set and non-empty, otherwise the document default font's
// first family, or its family() when it lists none.
QString FaceDe(const QTextCharFormat& f, const QTextDocument* doc) {
  const QStringList faces = f.fontFamilies().toStringList();
  if (!faces.isEmpty() && !faces.constFirst().isEmpty()) return faces.constFirst();
  const QStringList padrao = doc->defaultFont().families();
  return padrao.isEmpty() ? doc->defaultFont().family() : padrao.constFirst();
}

// The format's own point size when positive, otherwise the document default's, rounded: 10.5 gives
// 11.
int TamanhoDe(const QTextCharFormat& f, const QTextDocument* doc) {
  const double pontos = f.fontPointSize() > 0 ? f.fontPointSize() : doc->defaultFont().pointSizeF();
  return int(std::lround(pontos));
}

}  // namespace

TfrmTexto::TfrmTexto(QWidget* dono)
    : EditorDocumento({QStringLiteral("Arquivos Texto (RTF) (*.RTF)"), QStringLiteral("rtf")}, dono) {
  setObjectName(QStringLiteral("frmTexto"));

  // The formatting part of the toolbar.
  StandardToolBar->addSeparator();
  FontName = new QComboBox(StandardToolBar);
  FontName->setObjectName(QStringLiteral("FontName"));
  // Editable so a face can be typed; NoInsert keeps typed names out of the list, and FonteDigitada
  // matches them against it instead.
  FontName->setEditable(true);
  FontName->setInsertPolicy(QComboBox::NoInsert);
  FontName->setMaxVisibleItems(10);
  FontName->setMinimumWidth(170);
  FontName->setToolTip(QStringLiteral("Nome do Fonte"));
  FontName->setStatusTip(FontName->toolTip());
  StandardToolBar->addWidget(FontName);
  FontSize = new QLineEdit(QStringLiteral("0"), StandardToolBar);
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setFixedWidth(36);
  FontSize->setToolTip(QStringLiteral("Tamanho do Fonte"));
  FontSize->setStatusTip(FontSize->toolTip());
  // The validator still lets 0 through while typing; FontSizeChange applies only 1 to
  // kMaiorTamanho.
  FontSize->setValidator(new QIntValidator(0, kMaiorTamanho, FontSize));
  StandardToolBar->addWidget(FontSize);
  UpDown1 = new SetasNumero(StandardToolBar);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->DefineLimites(0, kMaiorTamanho);
  StandardToolBar->addWidget(UpDown1);
  StandardToolBar->addSeparator();
  BoldButton = Botao("BoldButton", QStringLiteral("N"), QStringLiteral("Negrito"));
  ItalicButton = Botao("ItalicButton", QStringLiteral("I"), QStringLiteral("Itálico"));
  UnderlineButton = Botao("UnderlineButton", QStringLiteral("S"), QStringLiteral("Sublinhado"));
  {
    // Each style button's caption is drawn with its own effect.
    QFont f = BoldButton->font();
    f.setBold(true);
    BoldButton->setFont(f);
    f = ItalicButton->font();
    f.setItalic(true);
    ItalicButton->setFont(f);
    f = UnderlineButton->font();
    f.setUnderline(true);
    UnderlineButton->setFont(f);
  }
  StandardToolBar->addSeparator();
  LeftAlign = Botao("LeftAlign", QStringLiteral("Esq"), QStringLiteral("Alinhado à Esquerda"));
  CenterAlign = Botao("CenterAlign", QStringLiteral("Cen"), QStringLiteral("Centralizado"));
  RightAlign = Botao("RightAlign", QStringLiteral("Dir"), QStringLiteral("Alinhado à Direita"));
  LeftAlign->setIcon(QIcon::fromTheme(QStringLiteral("format-justify-left")));
  CenterAlign->setIcon(QIcon::fromTheme(QStringLiteral("format-justify-center")));
  RightAlign->setIcon(QIcon::fromTheme(QStringLiteral("format-justify-right")));
  alinhamento_ = new QButtonGroup(this);
  alinhamento_->setExclusive(true);
  const struct {
    QToolButton* botao;
    int tag;
  } alinhamentos[] = {{LeftAlign, 0}, {CenterAlign, 2}, {RightAlign, 1}};
  for (const auto& a : alinhamentos) {
    a.botao->setProperty("Tag", a.tag);
    // With a theme icon the button shows only the icon; without one its text stays.
    if (!a.botao->icon().isNull()) a.botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
    alinhamento_->addButton(a.botao);
    connect(a.botao, &QToolButton::clicked, this, [this, b = a.botao] { AlignButtonClick(b); });
  }
  StandardToolBar->addSeparator();
  BulletsButton = Botao("BulletsButton", QString(QChar(0x2022)) + QStringLiteral(" -"), QStringLiteral("Marcadores"));
  BulletsButton->setIcon(QIcon::fromTheme(QStringLiteral("format-list-unordered")));
  if (!BulletsButton->icon().isNull()) BulletsButton->setToolButtonStyle(Qt::ToolButtonIconOnly);

  connect(BoldButton, &QToolButton::clicked, this, &TfrmTexto::BoldButtonClick);
  connect(ItalicButton, &QToolButton::clicked, this, &TfrmTexto::ItalicButtonClick);
  connect(UnderlineButton, &QToolButton::clicked, this, &TfrmTexto::UnderlineButtonClick);
  connect(BulletsButton, &QToolButton::clicked, this, &TfrmTexto::BulletsButtonClick);
  // A pick from the list arrives here; a typed name goes through returnPressed and FonteDigitada.
  connect(FontName, &QComboBox::textActivated, this, [this] { FontNameChange(); });
  connect(FontName->lineEdit(), &QLineEdit::returnPressed, this, &TfrmTexto::FonteDigitada);
  connect(FontSize, &QLineEdit::textChanged, this, [this] { FontSizeChange(); });
  // The arrows set the size text, and its textChanged applies the size.
  connect(UpDown1, &SetasNumero::Mudou, this, [this](int valor) { FontSize->setText(QString::number(valor)); });

  // The ruler, between the toolbar and the editor.
  Ruler = new Regua(this);
  // Inserted at the editor's index in corpo_, so the ruler sits just above the editor.
  corpo_->insertWidget(corpo_->indexOf(Editor), Ruler);
  for (QLabel* m : {Ruler->FirstInd, Ruler->LeftInd, Ruler->RightInd}) m->installEventFilter(this);
  // Escape closes nothing here (the editor is left through "Sair"); during a
  // marker's drag it puts the marker back.
  platform::SemEscape(this, [this] { CancelaArrastoRegua(); });
  connect(Ruler, &Regua::Redimensionada, this, &TfrmTexto::RulerResize);

  // The document: rich text on a light yellow page, dropped files handled
  // by the window.
  Editor->setAcceptRichText(true);
  Editor->setLineWrapMode(QTextEdit::WidgetWidth);
  Editor->setAutoFillBackground(true);
  QPalette p = Editor->palette();
  p.setColor(QPalette::Base, platform::CorDe(kAmareloEditor));
  p.setColor(QPalette::Window, platform::CorDe(kAmareloEditor));
  p.setColor(QPalette::Text, Qt::black);
  Editor->setPalette(p);
  // Drags onto the text are filtered so they reach Arrasto instead of QTextEdit's own drop
  // handling.
  Editor->viewport()->installEventFilter(this);
  connect(Editor, &QTextEdit::cursorPositionChanged, this, &TfrmTexto::SelectionChange);
  connect(Editor, &QTextEdit::selectionChanged, this, &TfrmTexto::SelectionChange);
  // Caret moves, selection changes and format changes all resynchronise the toolbar and ruler.
  connect(Editor, &QTextEdit::currentCharFormatChanged, this, &TfrmTexto::SelectionChange);

  // FormCreate.
  SetDocumentName(kSemNome);
  FillFontNames();
  BuildRulerText();
  ApplyEditMargins();
  // The default attributes: "MS Sans Serif", 8 points.
  QFont padrao;
  padrao.setFamilies({QStringLiteral("MS Sans Serif")});
  padrao.setPointSize(8);
  // Set both as the document default, which FaceDe and TamanhoDe fall back on, and as padrao_, the
  // typing format that Esvazia restores.
  Editor->document()->setDefaultFont(padrao);
  padrao_.setFontFamilies({QStringLiteral("MS Sans Serif")});
  padrao_.setFontPointSize(8);
  Editor->setCurrentCharFormat(padrao_);
  SelectionChange();
}

QToolButton* TfrmTexto::Botao(const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(StandardToolBar);
  b->setObjectName(QLatin1String(nome));
  b->setText(texto);
  b->setToolTip(dica);
  b->setStatusTip(dica);
  // Checkable and never focused, so a click leaves the caret and selection in the editor.
  b->setCheckable(true);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  StandardToolBar->addWidget(b);
  return b;
}

void TfrmTexto::SetDocumentName(const QString& nome) {
  FDocumentName = nome;
  setWindowTitle(QStringLiteral("Editor de Textos - ") + QFileInfo(nome).fileName());
}

void TfrmTexto::FillFontNames() {
  FontName->clear();
  FontName->addItems(platform::FamiliasDaTela());
}

void TfrmTexto::BuildRulerText() {
  QString legenda;
  // One bar after each of 100 tabs, so the legend marks every tab stop.
  for (int i = 0; i < 100; ++i) legenda += QStringLiteral("\t|");
  Ruler->DefineLegenda(legenda);
}

void TfrmTexto::ApplyEditMargins() {
  Editor->DefineMargens(6, 6);
  // The tab origin is where text starts: editor frame + the 6 given to DefineMargens + document
  // margin − ruler frame. Example: frames of 1 and a margin of 4 give 10. The spacing is the
  // document's tab stop distance.
  Ruler->DefineTabulacao(Editor->frameWidth() + 6 + Editor->document()->documentMargin() - Ruler->frameWidth(),
                         Editor->document()->defaultTextOption().tabStopDistance());
}

void TfrmTexto::resizeEvent(QResizeEvent* e) {
  EditorDocumento::resizeEvent(e);
  // Margins and marker positions depend on the width, so both are redone on each resize.
  ApplyEditMargins();
  SelectionChange();
}

void TfrmTexto::FormShow() {
  ShowCaretPosition();
  // Arrasto refuses drops until this has run.
  setAcceptDrops(true);
  RichEditChange();
  ActionList2Update();
  Editor->setFocus();
}

void TfrmTexto::FormActivate() {
  // Every showing starts empty and untitled, without asking.
  SetDocumentName(kSemNome);
  Esvazia();
  // The document's flag and the shown state are both cleared, so the new empty document counts as
  // unchanged.
  Editor->document()->setModified(false);
  ShowModifiedState(false);
}

void TfrmTexto::Esvazia() {
  Editor->clear();
  Editor->setReadOnly(false);
  // Clearing also resets the typing format, so padrao_ is put back.
  Editor->setCurrentCharFormat(padrao_);
  SelectionChange();
}

void TfrmTexto::PoeConteudo(const QByteArray& bytes) {
  // As the player's page shows the file: a file that is not RTF is its
  // plain text, which "Salvar" then writes as RTF.
  platform::PoeTextoRico(bytes, Editor->document());
  // The caret goes to the start and the controls take that position's format.
  Editor->moveCursor(QTextCursor::Start);
  SelectionChange();
}

// Always written as RTF, whatever format the content was read from.
QByteArray TfrmTexto::Conteudo() const { return platform::EscreveRTF(*Editor->document()); }

QTextCharFormat TfrmTexto::CurrentAttributes() const {
  const QTextCursor c = Editor->textCursor();
  // With a selection, the format at the cursor's position; otherwise the format set for typing.
  return c.hasSelection() ? c.charFormat() : Editor->currentCharFormat();
}

void TfrmTexto::MudaAtributos(const QTextCharFormat& mudanca) {
  // With a selection the selection changes; without one, only what is
  // typed next.
  Editor->mergeCurrentCharFormat(mudanca);
}

void TfrmTexto::BoldButtonClick() {
  if (FSyncingToolbar) return;
  QTextCharFormat f;
  // Qt has already toggled the button when clicked fires, so its checked state is the new value.
  f.setFontWeight(BoldButton->isChecked() ? QFont::Bold : QFont::Normal);
  MudaAtributos(f);
}

void TfrmTexto::ItalicButtonClick() {
  if (FSyncingToolbar) return;
  QTextCharFormat f;
  f.setFontItalic(ItalicButton->isChecked());
  MudaAtributos(f);
}

void TfrmTexto::UnderlineButtonClick() {
  if (FSyncingToolbar) return;
  QTextCharFormat f;
  f.setFontUnderline(UnderlineButton->isChecked());
  MudaAtributos(f);
}

void TfrmTexto::AlignButtonClick(QToolButton* botao) {
  if (FSyncingToolbar) return;
  // Any tag other than 1 or 2 aligns left.
  switch (botao->property("Tag").toInt()) {
    case 1: Editor->setAlignment(Qt::AlignRight); break;
    case 2: Editor->setAlignment(Qt::AlignHCenter); break;
    default: Editor->setAlignment(Qt::AlignLeft); break;
  }
}

void TfrmTexto::BulletsButtonClick() {
  if (FSyncingToolbar) return;
  // The button's state says whether bullets go on or off for the caret's paragraphs.
  AplicaMarcadores(Editor->textCursor(), BulletsButton->isChecked());
}

void TfrmTexto::FontNameChange() {
  if (FSyncingToolbar) return;
  const QString face = platform::FamiliaSimples(FontName->currentText());
  // An empty result from platform::FamiliaSimples changes nothing.
  if (face.isEmpty()) return;
  QTextCharFormat f;
  f.setFontFamilies({face});
  MudaAtributos(f);
}

// A face typed and confirmed with Enter is the pick of its entry, however
// the author spelt its letters' case; a name the list does not hold is no
// face of the screen and changes nothing.
void TfrmTexto::FonteDigitada() {
  // MatchFixedString compares whole names ignoring case, so a name typed all in lower case still
  // finds its entry.
  const int i = FontName->findText(FontName->currentText().trimmed(), Qt::MatchFixedString);
  if (i < 0) return;
  FontName->setCurrentIndex(i);
  // The entry's spelling replaces the typed text before it is applied.
  FontName->setEditText(FontName->itemText(i));
  FontNameChange();
}

void TfrmTexto::FontSizeChange() {
  if (FSyncingToolbar) return;
  // Only a whole size from 1 up is taken; while the author types or clears
  // the field, anything else waits quietly.
  bool ok = false;
  // Example: " 12 " applies 12 points; "", "0" or "2000" apply nothing.
  const int tamanho = FontSize->text().trimmed().toInt(&ok);
  if (!ok || tamanho < 1 || tamanho > kMaiorTamanho) return;
  UpDown1->DefineValor(tamanho);
  QTextCharFormat f;
  f.setFontPointSize(tamanho);
  MudaAtributos(f);
}

void TfrmTexto::SelectFont() {
  const QTextCharFormat atual = CurrentAttributes();
  QFont fonte = atual.font();
  fonte.setFamilies({FaceDe(atual, Editor->document())});
  // The dialog starts from the current face and whole size, at least 1 point.
  fonte.setPointSize(std::max(1, TamanhoDe(atual, Editor->document())));
  QFontDialog dialogo(fonte, this);
  dialogo.setOption(QFontDialog::DontUseNativeDialog);
  dialogo.setWindowTitle(QStringLiteral("Fonte"));
  if (dialogo.exec() == QDialog::Accepted) {
    const QFont escolhida = dialogo.selectedFont();
    QTextCharFormat f;
    f.setFontFamilies({platform::FamiliaSimples(escolhida.family())});
    // pointSizeF is -1 for a pixel-sized font, in which case the text keeps its size.
    if (escolhida.pointSizeF() > 0) f.setFontPointSize(escolhida.pointSizeF());
    f.setFontWeight(escolhida.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(escolhida.italic());
    f.setFontUnderline(escolhida.underline());
    f.setFontStrikeOut(escolhida.strikeOut());
    MudaAtributos(f);
  }
  // Runs even after a cancel, so the controls match the editor again.
  SelectionChange();
  Editor->setFocus();
}

void TfrmTexto::SelectionChange() {
  FSyncingToolbar = true;
  // The guard clears the flag on every exit, including the early return below.
  const auto fim = qScopeGuard([this] { FSyncingToolbar = false; });

  const QTextCursor cursor = Editor->textCursor();
  const QTextBlock bloco = cursor.block();
  // The editor reports format changes in the middle of replacing its whole
  // text, while the caret is in no paragraph.
  if (!bloco.isValid()) return;
  const PosicoesRegua pos = PosicoesDe(RecuosDe(bloco), Ruler->contentsRect().width());
  Ruler->FirstInd->move(pos.primeira, Ruler->FirstInd->y());
  Ruler->LeftInd->move(pos.esquerda, Ruler->LeftInd->y());
  Ruler->RightInd->move(pos.direita, Ruler->RightInd->y());

  const QTextCharFormat f = Editor->currentCharFormat();
  // Any weight from Bold up shows as bold.
  BoldButton->setChecked(f.fontWeight() >= QFont::Bold);
  ItalicButton->setChecked(f.fontItalic());
  UnderlineButton->setChecked(f.fontUnderline());
  BulletsButton->setChecked(TemMarcadores(bloco));

  const int tamanho = TamanhoDe(f, Editor->document());
  // This fires FontSizeChange, which returns at once while FSyncingToolbar is set.
  FontSize->setText(QString::number(tamanho));
  UpDown1->DefineValor(tamanho);
  FontName->setEditText(FaceDe(f, Editor->document()));

  // A justified paragraph (from a document made elsewhere) has no button.
  const Qt::Alignment a = bloco.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
  QToolButton* botao = LeftAlign;
  // Centre is tested before right, then justify; anything else, including no alignment set, shows
  // as left.
  if (a & Qt::AlignHCenter)
    botao = CenterAlign;
  else if (a & Qt::AlignRight)
    botao = RightAlign;
  else if (a & Qt::AlignJustify)
    botao = nullptr;
  // Exclusivity is lifted so all three can be unchecked for a justified paragraph, then restored.
  alinhamento_->setExclusive(false);
  for (QToolButton* b : {LeftAlign, CenterAlign, RightAlign}) b->setChecked(b == botao);
  alinhamento_->setExclusive(true);

  ShowCaretPosition();
}

void TfrmTexto::RulerItemMouseDown(QLabel* marcador, int x) {
  marcadorArrastado_ = marcador;
  // The start position lets CancelaArrastoRegua put the marker back.
  inicioMarcador_ = marcador->x();
  FMarkerGrabOffset = marcador->width() / 2;
  // x is relative to the marker, so its centre follows the pointer: a 10-pixel marker at 100
  // pressed at x = 8 moves to 103.
  marcador->move(marcador->x() + x - FMarkerGrabOffset, marcador->y());
  FMarkerDragging = true;
}

void TfrmTexto::RulerItemMouseMove(QLabel* marcador, int x) {
  if (FMarkerDragging) marcador->move(marcador->x() + x - FMarkerGrabOffset, marcador->y());
}

// Escape during a marker's drag: the marker goes back where it was when it
// was pressed, and its release sets no indent.
void TfrmTexto::CancelaArrastoRegua() {
  // Does nothing unless a drag is active.
  if (!FMarkerDragging || !marcadorArrastado_) return;
  FMarkerDragging = false;
  marcadorArrastado_->move(inicioMarcador_, marcadorArrastado_->y());
}

void TfrmTexto::FirstIndMouseUp() {
  FMarkerDragging = false;
  Recuos r;
  // kPrimeira tells AplicaRecuos which Recuos field to take.
  r.primeira = PrimeiraDaRegua(Ruler->FirstInd->x(), FMarkerGrabOffset);
  AplicaRecuos(Editor->textCursor(), r, kPrimeira);
  // The left indent depends on the first-line one, so it is recomputed from LeftInd's unchanged
  // position against the new value.
  LeftIndMouseUp();
}

void TfrmTexto::LeftIndMouseUp() {
  FMarkerDragging = false;
  Recuos r;
  r.esquerda = EsquerdaDaRegua(Ruler->LeftInd->x(), FMarkerGrabOffset, RecuosDe(Editor->textCursor().block()).primeira);
  AplicaRecuos(Editor->textCursor(), r, kEsquerda);
  // The markers are then placed again from the block's actual indents.
  SelectionChange();
}

void TfrmTexto::RightIndMouseUp() {
  FMarkerDragging = false;
  Recuos r;
  // Measured against the ruler's usable width.
  r.direita = DireitaDaRegua(Ruler->RightInd->x(), FMarkerGrabOffset, Ruler->contentsRect().width());
  AplicaRecuos(Editor->textCursor(), r, kDireita);
  SelectionChange();
}

void TfrmTexto::RulerResize() {
  // The line keeps the same gap on both sides as its left offset.
  Ruler->RulerLine->setFixedWidth(Ruler->contentsRect().width() - 2 * Ruler->RulerLine->x());
  SelectionChange();
}

void TfrmTexto::HandleDroppedFiles(const QStringList& nomes) {
  if (nomes.isEmpty()) return;
  const QString nome = nomes.constFirst();
  // Only the first dropped file counts; an empty name or one longer than kMaiorNome characters is
  // ignored.
  if (nome.isEmpty() || nome.size() > kMaiorNome) return;
  // Only an RTF document is taken: any other file would be written over as
  // RTF by the next "Salvar".
  if (!platform::EhRTF(LeArquivo(nome, 64))) {
    platform::AvisoOK(this, QStringLiteral("O arquivo ") + nome + QStringLiteral(" não é um documento RTF !"),
                      QStringLiteral("Atenção!"));
    return;
  }
  // When ConfirmSaveChanges returns false the current document stays.
  if (!ConfirmSaveChanges()) return;
  LoadDocument(nome);
}

bool TfrmTexto::Arrasto(QDropEvent* e) {
  // Any drag carrying URLs is accepted while drops are enabled; other drags return false.
  if (!e->mimeData()->hasUrls() || !acceptDrops()) return false;
  e->acceptProposedAction();
  // Only the drop opens a file; enter and move events just accept.
  if (e->type() == QEvent::Drop) {
    QStringList nomes;
    for (const QUrl& u : e->mimeData()->urls())
      if (u.isLocalFile()) nomes << u.toLocalFile();
    Protege([&] { HandleDroppedFiles(nomes); });
  }
  return true;
}

void TfrmTexto::dragEnterEvent(QDragEnterEvent* e) { Arrasto(e); }
void TfrmTexto::dragMoveEvent(QDragMoveEvent* e) { Arrasto(e); }
void TfrmTexto::dropEvent(QDropEvent* e) { Arrasto(e); }

bool TfrmTexto::eventFilter(QObject* objeto, QEvent* e) {
  // The ruler's markers.
  if (auto* marcador = qobject_cast<QLabel*>(objeto);
      marcador && (marcador == Ruler->FirstInd || marcador == Ruler->LeftInd || marcador == Ruler->RightInd)) {
    auto* m = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        // Every press is consumed; only the left button starts a drag.
        if (m->button() == Qt::LeftButton) RulerItemMouseDown(marcador, int(m->position().x()));
        return true;
      case QEvent::MouseMove:
        RulerItemMouseMove(marcador, int(m->position().x()));
        return true;
      case QEvent::MouseButtonRelease:
        // A release with no active drag, such as after Escape, is consumed and ignored.
        if (m->button() != Qt::LeftButton || !FMarkerDragging) return true;
        if (marcador == Ruler->FirstInd) FirstIndMouseUp();
        else if (marcador == Ruler->LeftInd) LeftIndMouseUp();
        else RightIndMouseUp();
        return true;
      default:
        // Other events on the markers, such as painting, go on normally.
        return false;
    }
  }
  // Files dragged from the desktop onto the editor are the window's.
  if (objeto == Editor->viewport() &&
      (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop))
    return Arrasto(static_cast<QDropEvent*>(e));
  return EditorDocumento::eventFilter(objeto, e);
}

}  // namespace pravo
