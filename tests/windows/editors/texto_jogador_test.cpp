// The road from the teacher's rich-text editor to the student's rich-text
// page: what the editor saves, the player's page shows with the same text
// and the same attributes, and with the pictures pasted into it.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>
#include <memory>

#include "authoring/documents/recuos.h"
#include "authoring/documents/texto.h"
#include "files/registros.h"
#include "platform/imagem_limitada.h"
#include "platform/rtf/leitor.h"
#include "platform/rtf/texto_rico.h"
#include "player/despachante.h"
#include "player/global.h"
#include "player/pages/rtf.h"
#include "support/fotografia.h"
#include "windows/authoring/apoio_documentos.h"
#include "windows/pages/apoio_paginas.h"

namespace {

// Fixture that points the player's program folder at the test folder and its subject folder at
// that folder's bio/ subfolder, so a file the editor saves under bio/ is where the student's page
// opens it by its bare name.
class EditorAoJogador : public teste::TesteDocumentos {
 protected:
  void SetUp() override {
    TesteDocumentos::SetUp();
    // The player's globals and its ending state are reset before the folders are set, so nothing
    // left by an earlier test reaches this one.
    zelmo::ReiniciaGlobais();
    zelmo::ReiniciaEncerramento();
    zelmo::DirPrograma = pasta.caminho();
    zelmo::DirAssunto = pasta.caminho() + "bio/";
    Pasta("bio");
  }
  void TearDown() override {
    // Teardown undoes SetUp in reverse order: first the player's state, then the base fixture.
    zelmo::ReiniciaEncerramento();
    zelmo::ReiniciaGlobais();
    TesteDocumentos::TearDown();
  }

  // Selects [de, ate) of the editor's text.
  static void Seleciona(pravo::TfrmTexto* e, int de, int ate) {
    // The anchor stays at de and the position moves to ate, so characters de to ate-1 are
    // selected; Seleciona(e, 0, 7) covers the seven characters of "Coração".
    QTextCursor c(e->Editor->document());
    c.setPosition(de);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    e->Editor->setTextCursor(c);
  }
  // Places a collapsed cursor at the start of block n, counted from 0, so a paragraph button acts
  // on that block alone.
  static void Paragrafo(pravo::TfrmTexto* e, int n) {
    e->Editor->setTextCursor(QTextCursor(e->Editor->document()->findBlockByNumber(n)));
  }

  // Shows the student's rich-text page of the file and runs `olha` on its
  // document while it is shown.
  static void MostraPagina(const QString& arquivo, const std::function<void(const QTextDocument*)>& olha) {
    files::RegPagina p;
    p.Tipo = files::kTextoRTF;
    p.Arquivo = arquivo;
    p.Sair = true;
    p.Prepara();
    zelmo::AtividadeAtual = p;
    zelmo::TfrmRTF pagina;
    // The check waits until the page is shown, activated and done loading, so olha sees the
    // document as it was read; clicking "Próxima" then closes the page and lets exec return.
    apoio::Quando([&] { return pagina.isVisible() && pagina.ativada() && !pagina.RichEdit1->Carregando(); },
                  [&] {
                    olha(pagina.RichEdit1->document());
                    pagina.btnProximaClick();
                  });
    // Blocks in the page's modal loop; the callback above runs inside that loop.
    pagina.exec();
  }
};

// One run of text with its face, its whole point size and its three style flags; the defaulted ==
// lets EXPECT_EQ compare lists of runs field by field.
struct Trecho {
  QString texto;
  QString face;
  int tamanho;
  bool negrito, italico, sublinhado;
  bool operator==(const Trecho&) const = default;
};

// Lets gtest print runs in failure messages, e.g. "Coração [Arial 14 N]".
std::ostream& operator<<(std::ostream& o, const Trecho& t) {
  return o << t.texto.toStdString() << " [" << t.face.toStdString() << " " << t.tamanho << (t.negrito ? " N" : "")
           << (t.italico ? " I" : "") << (t.sublinhado ? " S" : "") << "]";
}

// One paragraph: its runs, its horizontal alignment, whether it is bulleted, and its indents.
struct Par {
  QList<Trecho> trechos;
  Qt::Alignment alinhamento;
  bool marcadores;
  pravo::Recuos recuos;
  bool operator==(const Par&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Par& p) {
  for (const Trecho& t : p.trechos) o << t << " ";
  return o << "al=" << int(p.alinhamento) << " bul=" << p.marcadores << " rec=" << p.recuos.primeira << "/"
           << p.recuos.esquerda << "/" << p.recuos.direita;
}

// Every paragraph with its runs' attributes, as a teacher or student sees
// them.
QList<Par> Vista(const QTextDocument* doc) {
  QList<Par> r;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    Par p;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // A run with no family of its own takes the document's default family, so a face set on the
      // run and the same face left to the default compare equal.
      QStringList faces = f.fontFamilies().toStringList();
      const QString face = faces.isEmpty() ? doc->defaultFont().family() : faces.first();
      // fontPointSize is 0 when the run sets no size, and the default font's size is used then;
      // the int cast truncates, so 13.5 becomes 13.
      const int tamanho = int(f.fontPointSize() > 0 ? f.fontPointSize() : doc->defaultFont().pointSizeF());
      // Bold means a weight of at least QFont::Bold, so heavier weights count as bold too.
      p.trechos << Trecho{it.fragment().text(), face, tamanho, f.fontWeight() >= QFont::Bold, f.fontItalic(),
                          f.fontUnderline()};
    }
    // The mask keeps only the horizontal alignment bits and drops any vertical flags.
    p.alinhamento = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (p.alinhamento == Qt::AlignLeading) p.alinhamento = Qt::AlignLeft;
    p.marcadores = pravo::TemMarcadores(b);
    p.recuos = pravo::RecuosDe(b);
    r << p;
  }
  return r;
}

TEST_F(EditorAoJogador, WhatTheEditorSavesThePlayersPageShows) {
  auto editor = std::make_unique<pravo::TfrmTexto>();
  Mostra(editor.get());
  editor->Editor->insertPlainText(QString::fromUtf8("Coração forte e leve"));
  QTest::keyClick(editor->Editor, Qt::Key_Return);
  editor->Editor->insertPlainText(QString::fromUtf8("Título ao centro"));
  QTest::keyClick(editor->Editor, Qt::Key_Return);
  editor->Editor->insertPlainText("Um item");
  QTest::keyClick(editor->Editor, Qt::Key_Return);
  editor->Editor->insertPlainText("Recuado");

  // "Coração" bold, "forte" italic, "leve" underlined in Arial 14.
  Seleciona(editor.get(), 0, 7);
  editor->BoldButton->click();
  // In "Coração forte e leve", "forte" spans offsets 8 to 12 and "leve" 16 to 19, so [8, 13) and
  // [16, 20) select just those words.
  Seleciona(editor.get(), 8, 13);
  editor->ItalicButton->click();
  Seleciona(editor.get(), 16, 20);
  editor->UnderlineButton->click();
  // "leve" is still selected, so the face picked in the combo (the signal a user's pick sends) and
  // the typed size apply to it alone.
  emit editor->FontName->textActivated("Arial");
  editor->FontSize->setText("14");
  // The second paragraph centred and in 20 points, the third bulleted, the
  // fourth indented and right-aligned.
  Paragrafo(editor.get(), 1);
  editor->CenterAlign->click();
  {
    QTextCursor c(editor->Editor->document()->findBlockByNumber(1));
    // The whole block is selected so the 20-point size reaches all of its text, not only the
    // character at the cursor.
    c.select(QTextCursor::BlockUnderCursor);
    editor->Editor->setTextCursor(c);
    editor->FontSize->setText("20");
  }
  Paragrafo(editor.get(), 2);
  editor->BulletsButton->click();
  Paragrafo(editor.get(), 3);
  editor->RightAlign->click();
  pravo::AplicaRecuos(editor->Editor->textCursor(), {36, -18, 9});

  // The snapshot is taken before saving; the checks below show that the formatting really split
  // runs and added a bullet, so the final equality cannot pass on two plain documents.
  const QList<Par> escrito = Vista(editor->Editor->document());
  ASSERT_EQ(escrito.size(), 4);
  EXPECT_TRUE(escrito[0].trechos.size() >= 3);
  EXPECT_TRUE(escrito[2].marcadores);

  // The save dialog is answered with bio/pagina, which has no extension, while the page below
  // opens pagina.rtf.
  EXPECT_TRUE(Com({teste::Arquivo(pasta.caminho() + "bio/pagina")}, [&] { editor->FileSaveAs(); }));
  editor->close();

  // The student's page.
  QList<Par> mostrado;
  MostraPagina("pagina.rtf", [&](const QTextDocument* doc) { mostrado = Vista(doc); });
  // Exact equality needs the same split into runs as well as the same text and attributes.
  EXPECT_EQ(mostrado, escrito);
}

// Two 12-megapixel photographs pasted from a web page (pictures the page's
// HTML names, with their images and no bytes) and one pasted from a local
// page's JPEG file: the editor saves a document the student's page shows,
// with both photographs whole, and the file's JPEG as it was.
TEST_F(EditorAoJogador, PastedPhotographsAreShownByThePlayersPage) {
  auto editor = std::make_unique<pravo::TfrmTexto>();
  Mostra(editor.get());
  QTextDocument* doc = editor->Editor->document();
  // Each picture is registered as an image resource under the URL the pasted HTML names, so the
  // paste finds images without any file bytes.
  for (int i = 0; i < 2; ++i)
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://exemplo.org/foto%1.jpg").arg(i)),
                     apoio::Fotografia(4000, 3000, quint32(i)));
  // A 320x240 picture is encoded at quality 60 and written to bio/camara.jpg; the page must later
  // hand back these same bytes.
  const QByteArray jpeg = platform::CodificaJPEG(apoio::Fotografia(320, 240, 7), 60);
  const QString arquivo = pasta.Escreve("bio/camara.jpg", jpeg);
  auto* colado = new QMimeData;
  colado->setHtml(QStringLiteral("<p>Fotos:</p><p><img src=\"https://exemplo.org/foto0.jpg\"></p>"
                                 "<p><img src=\"https://exemplo.org/foto1.jpg\"></p><p><img src=\"%1\"></p>")
                      .arg(QUrl::fromLocalFile(arquivo).toString()));
  QApplication::clipboard()->setMimeData(colado);
  // Pastes through the editor's own paste command, the path a user's Edit > Paste takes.
  editor->EditPasteCmd->trigger();
  EXPECT_TRUE(Com({teste::Arquivo(pasta.caminho() + "bio/fotos.rtf")}, [&] { EXPECT_TRUE(editor->FileSaveAs()); }));
  editor->close();
  // Both 4000x3000 pictures and the rest of the document have to fit within
  // platform::kMaiorTextoRico bytes.
  EXPECT_LE(QFileInfo(pasta.caminho() + "bio/fotos.rtf").size(), platform::kMaiorTextoRico);

  // What the page holds for one picture: the size of the image it resolves under the format's
  // name, the picture type and the raw data stored on the format.
  struct Mostrada {
    QSize tamanho;
    QString tipo;
    QByteArray dados;
  };
  QList<Mostrada> mostradas;
  MostraPagina("fotos.rtf", [&](const QTextDocument* pagina) {
    for (QTextBlock b = pagina->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
          const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
          // A name the page cannot resolve gives a null QImage, whose size fails the checks below.
          mostradas << Mostrada{pagina->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>().size(),
                                f.property(platform::rtf::kFiguraTipo).toString(),
                                f.property(platform::rtf::kFiguraDados).toByteArray()};
        }
  });
  // Pictures come in document order: foto0, foto1, then the local JPEG.
  ASSERT_EQ(mostradas.size(), 3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(mostradas[i].tamanho, QSize(4000, 3000));
    EXPECT_EQ(mostradas[i].tipo, "jpeg");
  }
  EXPECT_EQ(mostradas[2].tamanho, QSize(320, 240));
  // The local file reaches the page byte for byte, not re-encoded.
  EXPECT_TRUE(mostradas[2].dados == jpeg);
}

}  // namespace
