# Orbisle: textos das telas. Tipos, escalas de estado, links e erros do motor ficam em colecao.ftl.

## Comuns

de-a = { $min } a { $max }
fechar = Fechar
escolher = Escolher
salvar = Salvar
cancelar = Cancelar
agora-nao = Agora não
pronto = Pronto

## Barra de cima e janela

tb-seguranca = Suas fotos não saem do computador · nada é apagado de vez
tb-trocar-colecao = Trocar de coleção
tb-idioma = Idioma
tb-tema = Tema claro ou escuro
win-minimizar = Minimizar
win-maximizar = Maximizar
win-fechar = Fechar

## Erros do motor, como aparecem nas telas

err-leitura = Não foi possível ler { $nome } ({ $mensagem }).
err-leitura-sem-nome = Não foi possível ler o arquivo ({ $mensagem }).
err-gravacao = Não foi possível gravar { $nome }: { $mensagem }. Nada foi perdido: a versão anterior continua lá.
err-nao-e-colecao = Essa pasta não tem uma coleção do Orbisle. Escolha a pasta onde está o arquivo colecao.json, ou crie uma coleção nova.
err-ja-existe = Já existe uma coleção nessa pasta. Use "Abrir coleção" para continuar de onde parou.
err-danificada = O arquivo da coleção está danificado ({ $mensagem }). As versões anteriores ficam na pasta "copias", dentro da coleção: fale com o suporte para voltar uma delas.
err-foto-invalida = A foto { $nome } não abriu ({ $mensagem }). Use JPEG, PNG ou WebP.
err-item-nao-encontrado = Esse item não está mais na coleção.
err-invalido = Confira o campo { $campo }: { $mensagem }.
err-reconhecimento = Reconhecimento por foto indisponível: { $mensagem }. O resto do app funciona normalmente.

## Início

dlg-onde-guardar = Onde guardar a coleção
dlg-pasta-colecao = Escolha a pasta da coleção
inicio-h1 = Sua coleção organizada, com fotos e valores, no seu computador
inicio-lead = Cadastre moedas, cédulas, selos, cartas e medalhas com fotos, estado de conservação e quanto valem de verdade.
inicio-comecar = Começar uma coleção nova
inicio-nome = Nome da coleção
inicio-nome-ph = Moedas do vovô
inicio-pasta = Pasta
inicio-pasta-dica = Tudo da coleção fica nessa pasta: o arquivo, as fotos e as versões anteriores.
inicio-moeda = Moeda dos valores
inicio-criar = Criar coleção
inicio-ja-tem = Já tem uma coleção?
inicio-ja-tem-d = Abra a pasta onde ela está guardada e continue de onde parou.
inicio-continuar = Continuar:
inicio-abrir = Abrir coleção
inicio-planilha = Tem tudo numa planilha? Crie a coleção e use "Importar planilha" para trazer as peças.
promise-fotos-t = As fotos ficam com você
promise-fotos-d = O reconhecimento roda no computador. Nada vai para a internet.
promise-perde-t = Nada se perde
promise-perde-d = A foto original não muda, cada gravação guarda a anterior e item removido pode voltar.
promise-valor-t = Valor sem achismo
promise-valor-d = A faixa sai das vendas que você anota, nunca de uma tabela inventada. Não é laudo.
inicio-versao = versão { $versao }

## Coleção

dlg-salvar-planilha = Salvar planilha
dlg-planilha-csv = Planilha CSV
col-planilha-salva = Planilha salva em { $caminho }. Abre no Excel e no Google Planilhas.
dlg-escolha-planilha = Escolha a planilha
col-importou =
    { $n ->
        [0] Nenhum item entrou na coleção.
        [1] 1 item entrou na coleção.
       *[other] { $qtd } itens entraram na coleção.
    }
col-eyebrow = Coleção
col-repetidas = Repetidas
col-relatorio = Relatório
col-exportar = Exportar planilha
col-importar = Importar planilha
col-nova-peca = Nova peça
met-itens = Itens
met-pecas =
    { $n ->
        [1] 1 peça contando as repetidas
       *[other] { $qtd } peças contando as repetidas
    }
met-faixa = Valor estimado
met-sem-referencia = { $qtd } sem referência de preço
met-todas-referencia = Todas têm referência de preço
met-pago = Total pago
met-pago-d = Soma do que você anotou nas compras
met-completar = Para completar
met-completar-v = { $sem_foto } sem foto · { $sem_estado } sem estado
met-completar-d = Com foto e estado, a faixa fica mais confiável
col-buscar-ph = Buscar por nome, país, ano, catálogo…
col-buscar = Buscar na coleção
col-todos = Todos
col-removidos = Removidos
col-nada = Nada encontrado com esse filtro.
col-vazia = A coleção ainda está vazia.
col-nada-d = Mude a busca ou escolha outro tipo.
col-vazia-d = Use "Nova peça" para cadastrar a primeira.

## Uma peça

ed-nome-antes-foto = dê um nome à peça antes da foto (pode ser provisório, como "moeda do pote")
ed-aviso-foto = { $nome }: { $aviso }
ed-peca = Peça
ed-sub = { $tipo } · código { $codigo }
ed-sub-novo = Preencha o que souber; dá para completar depois.
ed-tirar = Tirar da coleção
ed-descartar = Descartar
ed-tirar-foto = Tirar esta foto
lado-frente = frente
lado-verso = verso
lado-foto = foto
ed-mais-fotos = Mais fotos
ed-fotos = Adicionar fotos
ed-recortar = Recortar o fundo das fotos
rec-titulo = Reconhecer pela foto
rec-d = Sugere o tipo da peça e mostra as parecidas da coleção.
rec-parece = Parece: { $tipo } ({ $pct })
rec-usar = Usar esse tipo
rec-incerta = Pouca certeza: a foto pode estar escura, de longe ou com outras coisas em volta.
rec-possivel-repetida = possível repetida
rec-nenhuma-parecida = Nenhuma peça parecida na coleção.
rec-botao = Reconhecer
ed-tipo = Tipo
ed-nome = Nome
ed-nome-ph = Ex.: 2000 réis 1937
ed-pais = País
ed-pais-ph = Ex.: Brasil
ed-ano = Ano
ed-valor-facial = Valor de face
ed-valor-facial-ph = Ex.: 2000 réis
ed-catalogo = Catálogo
ed-serie = Série
ed-serie-ph = Ex.: Base Set
ed-material = Material
ed-material-ph = Ex.: prata, bronze, papel
ed-estado = Estado de conservação
ed-estado-d = Escolha o que mais se parece com a peça. Na dúvida, fique com o mais baixo.
ed-compra = Compra
ed-quantidade = Quantidade
ed-pagou = Quanto pagou ({ $moeda })
ed-quantia-invalida = escreva só o número, como { $exemplo }
ed-guardada = Onde está guardada
ed-guardada-ph = Álbum 1, página 3
ed-quanto-vale = Quanto vale
ed-quanto-vale-d = Anote vendas e anúncios que encontrar: a faixa sai deles.
ref-onde-ph = Onde viu (leilão, site, loja)
ref-valor-ph = Valor
ref-estado = Estado
ref-vendida = Vendida
ref-anuncio = Anúncio
ref-tirar = Tirar referência
ref-anotar = Anotar preço visto
faixa-com =
    Faixa estimada com { $n ->
        [1] 1 referência
       *[other] { $qtd } referências
    }
faixa-so-vendas = , só vendas concluídas
faixa-mesmo-estado = , estado igual ou vizinho
faixa-fim = .
faixa-poucas = Poucas referências: anote pelo menos 3 vendas para uma faixa confiável.
faixa-nao-e-laudo = Não é laudo.
faixa-sem = Sem referências ainda. Pesquise nos sites abaixo e anote o que encontrar.
links-d = Os links abrem a pesquisa com o nome, o país, o ano e o catálogo da peça. A Tamberly não tem vínculo com esses sites.
ed-notas = Notas
ed-notas-ph = Defeitos, história da peça, de quem veio
dlg-fotos-peca = Fotos da peça
dlg-fotos = Fotos

## Reconhecimento: baixar o modelo

dlg-arquivo-modelo = Escolha o arquivo do modelo
dlg-modelo-onnx = Modelo ONNX
mod-titulo = Reconhecimento por foto
mod-sub = Baixe o modelo uma vez e use sem internet.
mod-tenho-arquivo = Já tenho o arquivo
mod-baixar = Baixar { $tamanho }
mod-d = O reconhecimento usa um modelo de visão computacional ({ $nome }, licença { $licenca }) que fica no seu computador. As fotos não são enviadas para lugar nenhum: o download é só do modelo.
mod-faz = Sugere o tipo da peça (e a linha, nas cartas) pela primeira foto e mostra as peças parecidas e as possíveis repetidas.
mod-nao-faz = Não identifica a peça exata nem diz quanto ela vale: essa parte continua com você.
mod-sem-motor = O componente que roda o modelo (ONNX Runtime) não veio junto com esta instalação. Reinstale o Orbisle.
mod-progresso = { $feito } de { $total }

## Repetidas, relatório e removidos

rep-titulo = Possíveis repetidas
rep-sub = Peças com fotos muito parecidas.
rep-comparando = Comparando as fotos…
rep-nenhuma = Nenhuma possível repetida.
relp-titulo-padrao = Inventário: { $nome }
dlg-salvar-relatorio = Salvar relatório
relp-arquivo = { $nome } - inventário.html
dlg-pagina-html = Página HTML
relp-titulo = Relatório da coleção
relp-sub = Uma página para imprimir ou guardar, com fotos e valores.
relp-abrir = Abrir relatório
relp-gerar = Gerar relatório
relp-campo-titulo = Título
relp-responsavel = Responsável
relp-responsavel-ph = Seu nome (opcional)
relp-dica = Bom para o seguro, para um inventário ou para a família saber o que existe.
relp-salvo = Relatório salvo em { $caminho }.
rem-titulo = Removidos
rem-sub = Peças tiradas da coleção. Dá para trazer de volta.
rem-nenhum = Nenhuma peça removida.
rem-voltar = Trazer de volta

## Coleção de exemplo (só fora do app, para conferir as telas)

ex-brasil = Brasil
ex-prata = Prata
ex-leilao-sp = Leilão em São Paulo
ex-feira = Feira de antiguidades
ex-pasta-cedulas = Pasta de cédulas
ex-leilao-online = Leilão online
ex-loja = Loja de numismática
ex-olho-de-boi = Olho-de-boi 60 réis
ex-cofre = Cofre
ex-notas-selo = Um dos primeiros selos do Brasil, de 1843.
ex-real-direitos = 1 real Direitos Humanos
ex-aco-latao = Aço com latão
ex-troco = Troco da padaria
