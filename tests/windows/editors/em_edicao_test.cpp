// An editor whose file another editor has open: told at once ("Atenção !",
// one OK), the file is not opened for editing and nothing is written.
#include "authoring/editors/palavras.h"
#include "comum.h"
#include "editor_hiper.h"
#include "files/gravacao.h"
#include "support/arquivo_gravado.h"

namespace {

const QString kTexto = QStringLiteral("O arquivo %1 está sendo editado em outra janela ou por outro usuário.");

class EmEdicao : public teste::EditoresTeste {};

TEST_F(EmEdicao, OEditorDePalavrasAvisaENaoAbre) {
  pravo::ArqPalavras = Caminho(QStringLiteral("p.plv"));
  const QByteArray antes = teste::Palavra("casa", "onde se mora").ParaBytes();
  Cria(QStringLiteral("p.plv"), antes);
  files::RecordFile outro(files::RegPalavra::Tamanho);  // another window's
  outro.AbreEdicao(pravo::ArqPalavras);
  auto* frm = Editor<pravo::TfrmEditPal>("TfrmEditPal");
  const auto caixas = respondedor.Roda([&] { frm->show(); });
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_EQ(caixas[0].titulo, QStringLiteral("Atenção !"));
  EXPECT_EQ(caixas[0].texto, kTexto.arg("p.plv"));
  QTRY_VERIFY(!frm->isVisible());
  EXPECT_EQ(Bytes(QStringLiteral("p.plv")), antes);
  // Once the other has closed it, it opens.
  outro.Fecha();
  EXPECT_TRUE(respondedor.Roda([&] { frm->show(); }).empty());
  EXPECT_TRUE(frm->isVisible());
  EXPECT_EQ(frm->edtPalavra->text(), QStringLiteral("casa"));
}

class HiperEmEdicao : public apoio_hiper_editor::EditorHiper {};

TEST_F(HiperEmEdicao, OEditorDePaginasAvisaENaoAbre) {
  files::GravaInteiro(pravo::ArqHiper, QByteArray(files::RegHiper::Tamanho, 'h'));
  const QByteArray antes = apoio::Conteudo(pravo::ArqHiper);
  files::RecordFile outro(files::RegHiper::Tamanho);
  outro.AbreEdicao(pravo::ArqHiper);
  int resultado = 0;
  QStringList textos;
  {
    apoio_hiper_editor::ContaMensagens conta;
    resultado = editor->exec();
    textos = conta.textos;
  }
  EXPECT_EQ(textos, QStringList{kTexto.arg("pagina.hpr")});
  EXPECT_EQ(resultado, 2);
  EXPECT_EQ(apoio::Conteudo(pravo::ArqHiper), antes);
  EXPECT_FALSE(QFileInfo::exists(files::ArquivoItens(pravo::ArqHiper)));
  // Shown, it holds the page: a record editor is refused until "Sair".
  outro.Fecha();
  bool recusado = false;
  apoio::QuandoAbrir<pravo::TfrmHiper>([&](pravo::TfrmHiper* e) {
    try {
      outro.AbreEdicao(pravo::ArqHiper);
    } catch (const files::ArquivoEmEdicao&) {
      recusado = true;
    }
    e->btnSair->click();
  });
  editor->exec();
  EXPECT_TRUE(recusado);
  outro.AbreEdicao(pravo::ArqHiper);
}

}  // namespace
