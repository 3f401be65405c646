// The rich-text editor's fixture: the editor shown on the documents'
// screen, and ways to load a document, select, read a character's format
// and drop files on it.
#pragma once

#include <QDropEvent>
#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>
#include <memory>

#include "authoring/documents/texto.h"
#include "windows/authoring/apoio_documentos.h"

namespace teste {

class EditorTexto : public teste::TesteDocumentos {
 protected:
  void SetUp() override {
    TesteDocumentos::SetUp();
    frm = std::make_unique<pravo::TfrmTexto>();
    Mostra(frm.get());
  }
  void TearDown() override {
    frm->Editor->document()->setModified(false);
    frm->close();
    frm.reset();
    TesteDocumentos::TearDown();
  }

  // Loads an RTF document as "Abrir" would.
  void Abre(const QByteArray& rtf, const char* nome = "doc.rtf") {
    const QString caminho = pasta.Escreve(nome, rtf);
    frm->LoadDocument(caminho);
  }
  void Seleciona(int de, int ate) {
    QTextCursor c(frm->Editor->document());
    c.setPosition(de);
    c.setPosition(ate, QTextCursor::KeepAnchor);
    frm->Editor->setTextCursor(c);
  }
  QTextCharFormat FormatoEm(int pos) const {
    QTextCursor c(frm->Editor->document());
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
  }
  void Solta(const QStringList& caminhos) {
    auto* dados = new QMimeData;
    QList<QUrl> urls;
    for (const QString& c : caminhos) urls << QUrl::fromLocalFile(c);
    dados->setUrls(urls);
    QDropEvent soltar(QPointF(20, 20), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window's handler: the application passes a drop on
    // only during a drag of its own.
    static_cast<QObject*>(frm.get())->event(&soltar);
    EXPECT_TRUE(soltar.isAccepted());
    delete dados;
  }

  std::unique_ptr<pravo::TfrmTexto> frm;
};

}  // namespace teste
