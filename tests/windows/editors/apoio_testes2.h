// The HTML-tests editor's fixture: a subject folder with three pages and the
// blank page, the editor made as the splash makes it, and the ways to pick
// a page and read what was stored.
#pragma once

#include <QComboBox>
#include <QUrl>

#include "authoring/editors/testes2.h"
#include "comum.h"

namespace teste {

class EditTshTeste : public teste::EditoresTeste {
 protected:
  void SetUp() override {
    EditoresTeste::SetUp();
    pasta.Escreve("branco.htm", "<html><body></body></html>");
    pravo::DirTesteHTML = pravo::DirAssunto;
    pravo::ArqTesteHTML = Caminho(QStringLiteral("t.tsh"));
    for (const char* q : {"q1.htm", "Q2.html", "q3.htm"}) Cria(QString::fromLatin1(q), "<html><body>?</body></html>");
    frm = Editor<pravo::TfrmEditTsh>("TfrmEditTsh");
    ASSERT_NE(frm, nullptr);
  }
  void TearDown() override {
    if (frm && frm->isVisible()) frm->QDialog::hide();
    EditoresTeste::TearDown();
  }
  void Escolhe(const QString& nome) {
    const int i = frm->cboArquivo->findText(nome);
    ASSERT_GT(i, 0) << nome.toStdString();
    frm->cboArquivo->setCurrentIndex(i);
    emit frm->cboArquivo->activated(i);
  }
  std::vector<QString> Valida(bool* ok) {
    return Textos(respondedor.Roda([&] { *ok = frm->Valida(); }));
  }
  std::vector<files::RegTesteHTML> Gravados() { return Registros<files::RegTesteHTML>(pravo::ArqTesteHTML); }
  QUrl Url(const QString& nome) const { return QUrl::fromLocalFile(pasta.caminho() + nome); }

  pravo::TfrmEditTsh* frm = nullptr;
};

}  // namespace teste
