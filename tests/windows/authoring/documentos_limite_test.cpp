// The document editors keep to the size of document the player shows: a
// document larger than that is not saved, and a file larger than that is
// not opened, each with a message to the teacher, and what the editor held
// stays as it was.
#include <QAction>
#include <QImage>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <memory>

#include "authoring/documents/html.h"
#include "authoring/documents/texto.h"
#include "files/abertura.h"
#include "support/memoria.h"
#include "windows/authoring/apoio_documentos.h"

namespace {

using teste::Arquivo;
using teste::Botao;

class LimiteDocumentos : public teste::TesteDocumentos {
 protected:
  void TearDown() override {
    for (pravo::EditorDocumento* e : {static_cast<pravo::EditorDocumento*>(texto.get()),
                                      static_cast<pravo::EditorDocumento*>(html.get())}) {
      if (!e) continue;
      e->Editor->document()->setModified(false);
      e->close();
    }
    texto.reset();
    html.reset();
    TesteDocumentos::TearDown();
  }

  std::unique_ptr<pravo::TfrmTexto> texto;
  std::unique_ptr<pravo::TfrmHTML> html;
};

// A picture of pure grain: no writer makes it much smaller than its pixels.
QImage Grao(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QRandomGenerator gerador(9);
  for (int y = 0; y < h; ++y) {
    QRgb* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) linha[x] = 0xFF000000u | gerador.bounded(0x1000000u);
  }
  return img;
}

// A rich-text document that would be larger than the player reads is not
// written: the teacher is told why, in the caption of the save questions,
// and the file on disk, the document's name and its unsaved state stay.
TEST_F(LimiteDocumentos, ODocumentoQueOJogadorNaoMostraNaoESalvo) {
  texto = std::make_unique<pravo::TfrmTexto>();
  Mostra(texto.get());
  const QString velho = pasta.Escreve("velho.rtf", "{\\rtf1\\ansi Velho\\par}");
  texto->LoadDocument(velho);
  // A grainy photograph pasted from a web page.
  QTextDocument* doc = texto->Editor->document();
  doc->addResource(QTextDocument::ImageResource, QUrl("https://exemplo.org/grao"), Grao(4500, 3000));
  QTextCursor(doc).insertFragment(QTextDocumentFragment::fromHtml("<img src=\"https://exemplo.org/grao\">", doc));
  ASSERT_TRUE(doc->isModified());

  apoio::Mensagem aviso;
  EXPECT_TRUE(Com({Botao(QMessageBox::Ok, &aviso)}, [&] { EXPECT_FALSE(texto->FileSave()); }));
  EXPECT_EQ(aviso.titulo, "Atenção!");
  EXPECT_TRUE(aviso.texto.startsWith("O documento ficaria com ")) << aviso.texto.toStdString();
  EXPECT_TRUE(aviso.texto.contains(" MB, mais do que os 16 MB que o Zelmo II mostra, e não foi salvo."));
  EXPECT_TRUE(pasta.Le("velho.rtf") == "{\\rtf1\\ansi Velho\\par}");
  EXPECT_EQ(texto->DocumentName(), velho);
  EXPECT_TRUE(doc->isModified());
  EXPECT_EQ(texto->Painel(1), "Modificado");

  // Under a new name, nothing is made.
  EXPECT_TRUE(Com({Arquivo(pasta.caminho() + "novo.rtf"), Botao(QMessageBox::Ok)},
                  [&] { EXPECT_FALSE(texto->FileSaveAs()); }));
  EXPECT_FALSE(QFile::exists(pasta.caminho() + "novo.rtf"));
  EXPECT_EQ(texto->DocumentName(), velho);
}

// "Abrir" of a file larger than the player reads tells the teacher at once,
// without reading it, and the editor keeps its text, its name and its
// state; in the HTML editor "&Visualizar" stays as it was.
TEST_F(LimiteDocumentos, AbrirUmArquivoGrandeDemaisNaoOLe) {
  const QString acima = apoio::ArquivoEsparso(pasta, "acima.rtf", files::kMaiorDocumento + 1);
  const QString enorme = apoio::ArquivoEsparso(pasta, "enorme.htm", apoio::k2GiB);
  ASSERT_FALSE(enorme.isEmpty());
  texto = std::make_unique<pravo::TfrmTexto>();
  html = std::make_unique<pravo::TfrmHTML>();
  for (pravo::EditorDocumento* e : {static_cast<pravo::EditorDocumento*>(texto.get()),
                                    static_cast<pravo::EditorDocumento*>(html.get())}) {
    Mostra(e);
    const QString guardado = pasta.Escreve(e == texto.get() ? "guardado.rtf" : "guardado.htm", "Guardado");
    ASSERT_TRUE(Com({Arquivo(guardado)}, [&] { e->FileOpen(); }));
    e->Editor->insertPlainText("!");
    // Turned off, so that an opening that went on would show in it.
    html->Visualizar1->setEnabled(false);

    for (const QString& grande : {acima, enorme}) {
      apoio::ZeraPicoMemoria();
      const qint64 antes = apoio::PicoMemoria();
      apoio::Mensagem aviso;
      // The file changed is not saved over the answer to its question.
      EXPECT_TRUE(Com({Botao(QMessageBox::No), Arquivo(grande), Botao(QMessageBox::Ok, &aviso)},
                      [&] { e->FileOpen(); }));
      EXPECT_LT(apoio::PicoMemoria() - antes, apoio::kFolgaMemoria);
      EXPECT_EQ(aviso.titulo, "Atenção!");
      EXPECT_EQ(aviso.texto, "O arquivo " + grande +
                                 " tem mais de 16 MB, o maior documento que o Zelmo II mostra, e não foi aberto !");
      EXPECT_EQ(e->Editor->toPlainText(), "!Guardado");
      EXPECT_EQ(e->DocumentName(), guardado);
      EXPECT_TRUE(e->Editor->document()->isModified());
    }
    EXPECT_FALSE(html->Visualizar1->isEnabled());
  }
}

}  // namespace
