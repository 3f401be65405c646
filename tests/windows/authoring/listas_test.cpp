// Lists as the author reads them: a face name typed into the rich-text
// editor's face list and confirmed with Enter is applied as a pick is; the
// chooser's list shows an entry as chosen only when it is chosen, with
// "Abrir" ready for it.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "authoring/arquivo.h"
#include "windows/authoring/apoio_texto.h"

namespace {

using pravo::TfrmArquivo;
using teste::QuandoAbrir;

class FaceDigitada : public teste::EditorTexto {
 protected:
  QString FaceEm(int pos) const { return FormatoEm(pos).fontFamilies().toStringList().value(0); }
  // Picks the entry from the list, as a click in the drop-down does.
  void Escolhe(const QString& face) {
    const int i = frm->FontName->findText(face);
    ASSERT_GE(i, 0);
    frm->FontName->setCurrentIndex(i);
    emit frm->FontName->textActivated(face);
  }
  // Types the text over the field's text and presses Enter, with the keys.
  void Digita(const QString& texto) {
    frm->FontName->setFocus();
    frm->FontName->lineEdit()->selectAll();
    QTest::keyClicks(frm->FontName, texto);
    QTest::keyClick(frm->FontName, Qt::Key_Return);
  }
};

// The list's last pick is not what the field shows once the caret has moved
// into text of another face: typing the picked face again still applies it.
TEST_F(FaceDigitada, EnterAplicaAFaceDigitadaComoUmaEscolha) {
  ASSERT_GE(frm->FontName->count(), 2);
  const QString a = frm->FontName->itemText(0);
  const QString b = frm->FontName->itemText(1);
  for (const QString& digitada : {b, b.toLower()}) {
    frm->Editor->clear();
    QTest::keyClicks(frm->Editor, "abc def");
    Seleciona(0, 7);
    Escolhe(a);
    Seleciona(0, 3);
    Escolhe(b);
    ASSERT_EQ(FaceEm(1), b);
    Seleciona(4, 7);
    ASSERT_EQ(frm->FontName->currentText(), a);  // the toolbar follows the selection
    Digita(digitada);
    EXPECT_EQ(FaceEm(5), b) << "typed " << digitada.toStdString();
    EXPECT_EQ(FaceEm(1), b);
    EXPECT_EQ(frm->FontName->currentText(), b);  // the entry's own spelling
  }
  // A name the list does not hold changes nothing.
  Seleciona(4, 7);
  Digita("Nenhuma Fonte Assim");
  EXPECT_EQ(FaceEm(5), b);
}

class ListaDaEscolha : public teste::ProgramaTeste {};

// When the chooser opens, its list has the focus and nothing looks chosen;
// the arrow key chooses the first entry, which then looks chosen with
// "Abrir" ready, and Enter opens it.
TEST_F(ListaDaEscolha, OQuePareceEscolhidoEstaEscolhido) {
  for (const char* p : {"Artes", "Biologia", "Zoologia"}) Pasta(p);
  TfrmArquivo frm;
  pravo::TipoArquivo = 0;
  struct Vista {
    int corrente = -2;
    int escolhidos = -1;
    bool abrir = true;
  };
  Vista aoAbrir, aposSeta;
  QuandoAbrir<TfrmArquivo>([&](TfrmArquivo* f) {
    f->activateWindow();
    ASSERT_TRUE(apoio::Espera([f] { return f->lbAssuntos->hasFocus(); }));
    aoAbrir = {f->lbAssuntos->currentRow(), int(f->lbAssuntos->selectedItems().size()), f->btnAbrir->isEnabled()};
    QTest::keyClick(f->lbAssuntos, Qt::Key_Down);
    aposSeta = {f->lbAssuntos->currentRow(), int(f->lbAssuntos->selectedItems().size()), f->btnAbrir->isEnabled()};
    QTest::keyClick(f->lbAssuntos, Qt::Key_Return);
  });
  EXPECT_EQ(frm.exec(), 1);
  // No current entry: none is drawn as if chosen.
  EXPECT_EQ(aoAbrir.corrente, -1);
  EXPECT_EQ(aoAbrir.escolhidos, 0);
  EXPECT_FALSE(aoAbrir.abrir);
  EXPECT_EQ(aposSeta.corrente, 0);
  EXPECT_EQ(aposSeta.escolhidos, 1);
  EXPECT_TRUE(aposSeta.abrir);
  EXPECT_TRUE(pravo::ArqAssunto.endsWith("Artes/Artes.ast")) << pravo::ArqAssunto.toStdString();
}

}  // namespace
