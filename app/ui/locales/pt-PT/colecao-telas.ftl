# Orbisle: textos dos ecrãs. Tipos, escalas de estado, ligações e erros do motor estão em colecao.ftl.

## Comuns

de-a = { $min } a { $max }
fechar = Fechar
escolher = Escolher
salvar = Guardar
cancelar = Cancelar
agora-nao = Agora não
pronto = Concluído

## Barra superior e janela

tb-seguranca = As suas fotografias não saem do computador · nada é apagado de vez
tb-trocar-colecao = Mudar de coleção
tb-idioma = Idioma
tb-tema = Tema claro ou escuro
win-minimizar = Minimizar
win-maximizar = Maximizar
win-fechar = Fechar

## Erros do motor, tal como aparecem nos ecrãs

err-leitura = Não foi possível ler { $nome } ({ $mensagem }).
err-leitura-sem-nome = Não foi possível ler o ficheiro ({ $mensagem }).
err-gravacao = Não foi possível gravar { $nome }: { $mensagem }. Nada se perdeu: a versão anterior continua lá.
err-nao-e-colecao = Esta pasta não tem uma coleção do Orbisle. Escolha a pasta onde está o ficheiro colecao.json, ou crie uma coleção nova.
err-ja-existe = Já existe uma coleção nesta pasta. Use "Abrir coleção" para continuar onde ficou.
err-danificada = O ficheiro da coleção está danificado ({ $mensagem }). As versões anteriores ficam na pasta "copias", dentro da coleção: contacte o apoio para recuperar uma delas.
err-foto-invalida = A fotografia { $nome } não abriu ({ $mensagem }). Use JPEG, PNG ou WebP.
err-item-nao-encontrado = Este item já não está na coleção.
err-invalido = Verifique o campo { $campo }: { $mensagem }.
err-reconhecimento = Reconhecimento por fotografia indisponível: { $mensagem }. O resto da aplicação funciona normalmente.

## Início

dlg-onde-guardar = Onde guardar a coleção
dlg-pasta-colecao = Escolha a pasta da coleção
inicio-h1 = A sua coleção organizada, com fotografias e valores, no seu computador
inicio-lead = Registe moedas, notas, selos, cartas e medalhas com fotografias, estado de conservação e o que realmente valem.
inicio-comecar = Começar uma coleção nova
inicio-nome = Nome da coleção
inicio-nome-ph = Moedas do avô
inicio-pasta = Pasta
inicio-pasta-dica = Tudo o que é da coleção fica nesta pasta: o ficheiro, as fotografias e as versões anteriores.
inicio-moeda = Moeda dos valores
inicio-criar = Criar coleção
inicio-ja-tem = Já tem uma coleção?
inicio-ja-tem-d = Abra a pasta onde está guardada e continue onde ficou.
inicio-continuar = Continuar:
inicio-abrir = Abrir coleção
inicio-planilha = Tem tudo numa folha de cálculo? Crie a coleção e use "Importar folha de cálculo" para trazer as peças.
promise-fotos-t = As fotografias ficam consigo
promise-fotos-d = O reconhecimento corre no computador. Nada vai para a internet.
promise-perde-t = Nada se perde
promise-perde-d = A fotografia original não muda, cada gravação guarda a anterior e um item removido pode voltar.
promise-valor-t = Valor sem palpites
promise-valor-d = A faixa vem das vendas que regista, nunca de uma tabela inventada. Não é uma avaliação oficial.
inicio-versao = versão { $versao }

## Coleção

dlg-salvar-planilha = Guardar folha de cálculo
dlg-planilha-csv = Folha de cálculo CSV
col-planilha-salva = Folha de cálculo guardada em { $caminho }. Abre no Excel e no Google Sheets.
dlg-escolha-planilha = Escolha a folha de cálculo
col-importou =
    { $n ->
        [0] Nenhum item entrou na coleção.
        [1] 1 item entrou na coleção.
       *[other] { $qtd } itens entraram na coleção.
    }
col-eyebrow = Coleção
col-repetidas = Repetidas
col-relatorio = Relatório
col-exportar = Exportar folha de cálculo
col-importar = Importar folha de cálculo
col-nova-peca = Nova peça
met-itens = Itens
met-pecas =
    { $n ->
        [1] 1 peça, contando as repetidas
       *[other] { $qtd } peças, contando as repetidas
    }
met-faixa = Valor estimado
met-sem-referencia = { $qtd } sem referência de preço
met-todas-referencia = Todas têm referência de preço
met-pago = Total pago
met-pago-d = Soma do que registou nas compras
met-completar = Por completar
met-completar-v = { $sem_foto } sem fotografia · { $sem_estado } sem estado
met-completar-d = Com fotografia e estado, a faixa fica mais fiável
col-buscar-ph = Procurar por nome, país, ano, catálogo…
col-buscar = Procurar na coleção
col-todos = Todos
col-removidos = Removidos
col-nada = Nada encontrado com este filtro.
col-vazia = A coleção ainda está vazia.
col-nada-d = Altere a pesquisa ou escolha outro tipo.
col-vazia-d = Use "Nova peça" para registar a primeira.

## Uma peça

ed-nome-antes-foto = dê um nome à peça antes da fotografia (pode ser provisório, como "moeda do frasco")
ed-aviso-foto = { $nome }: { $aviso }
ed-peca = Peça
ed-sub = { $tipo } · código { $codigo }
ed-sub-novo = Preencha o que souber; pode completar depois.
ed-tirar = Retirar da coleção
ed-descartar = Descartar
ed-tirar-foto = Retirar esta fotografia
lado-frente = frente
lado-verso = verso
lado-foto = fotografia
ed-mais-fotos = Mais fotografias
ed-fotos = Adicionar fotografias
ed-recortar = Recortar o fundo das fotografias
rec-titulo = Reconhecer pela fotografia
rec-d = Sugere o tipo da peça e mostra as parecidas da coleção.
rec-parece = Parece: { $tipo } ({ $pct })
rec-usar = Usar este tipo
rec-incerta = Pouca certeza: a fotografia pode estar escura, tirada de longe ou com outras coisas à volta.
rec-possivel-repetida = possível repetida
rec-nenhuma-parecida = Nenhuma peça parecida na coleção.
rec-botao = Reconhecer
ed-tipo = Tipo
ed-nome = Nome
ed-nome-ph = Ex.: 1 escudo 1945
ed-pais = País
ed-pais-ph = Ex.: Portugal
ed-ano = Ano
ed-valor-facial = Valor facial
ed-valor-facial-ph = Ex.: 1 escudo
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
ed-quantia-invalida = escreva apenas o número, como { $exemplo }
ed-guardada = Onde está guardada
ed-guardada-ph = Álbum 1, página 3
ed-quanto-vale = Quanto vale
ed-quanto-vale-d = Registe as vendas e os anúncios que encontrar: a faixa vem deles.
ref-onde-ph = Onde viu (leilão, site, loja)
ref-valor-ph = Valor
ref-estado = Estado
ref-vendida = Vendida
ref-anuncio = Anúncio
ref-tirar = Retirar referência
ref-anotar = Registar preço visto
faixa-com =
    Faixa estimada com { $n ->
        [1] 1 referência
       *[other] { $qtd } referências
    }
faixa-so-vendas = , só vendas concluídas
faixa-mesmo-estado = , estado igual ou vizinho
faixa-fim = .
faixa-poucas = Poucas referências: registe pelo menos 3 vendas para uma faixa fiável.
faixa-nao-e-laudo = Não é uma avaliação oficial.
faixa-sem = Ainda sem referências. Pesquise nos sites abaixo e registe o que encontrar.
links-d = As ligações abrem a pesquisa com o nome, o país, o ano e o catálogo da peça. A Tamberly não tem qualquer vínculo com estes sites.
ed-notas = Notas
ed-notas-ph = Defeitos, história da peça, de quem veio
dlg-fotos-peca = Fotografias da peça
dlg-fotos = Fotografias

## Reconhecimento: transferir o modelo

dlg-arquivo-modelo = Escolha o ficheiro do modelo
dlg-modelo-onnx = Modelo ONNX
mod-titulo = Reconhecimento por fotografia
mod-sub = Transfira o modelo uma vez e use-o sem internet.
mod-tenho-arquivo = Já tenho o ficheiro
mod-baixar = Transferir { $tamanho }
mod-d = O reconhecimento usa um modelo de visão por computador ({ $nome }, licença { $licenca }) que fica no seu computador. As fotografias não são enviadas para lado nenhum: só o modelo é transferido.
mod-faz = Sugere o tipo da peça (e a linha, nas cartas) pela primeira fotografia e mostra as peças parecidas e as possíveis repetidas.
mod-nao-faz = Não identifica a peça exata nem diz quanto vale: essa parte continua consigo.
mod-sem-motor = O componente que executa o modelo (ONNX Runtime) não veio com esta instalação. Reinstale o Orbisle.
mod-progresso = { $feito } de { $total }

## Repetidas, relatório e removidos

rep-titulo = Possíveis repetidas
rep-sub = Peças com fotografias muito parecidas.
rep-comparando = A comparar as fotografias…
rep-nenhuma = Nenhuma possível repetida.
relp-titulo-padrao = Inventário: { $nome }
dlg-salvar-relatorio = Guardar relatório
relp-arquivo = { $nome } - inventário.html
dlg-pagina-html = Página HTML
relp-titulo = Relatório da coleção
relp-sub = Uma página para imprimir ou guardar, com fotografias e valores.
relp-abrir = Abrir relatório
relp-gerar = Gerar relatório
relp-campo-titulo = Título
relp-responsavel = Responsável
relp-responsavel-ph = O seu nome (opcional)
relp-dica = Útil para o seguro, para um inventário ou para a família saber o que existe.
relp-salvo = Relatório guardado em { $caminho }.
rem-titulo = Removidos
rem-sub = Peças retiradas da coleção. Podem voltar.
rem-nenhum = Nenhuma peça removida.
rem-voltar = Trazer de volta

## Coleção de exemplo (só fora da aplicação, para verificar os ecrãs)

ex-brasil = Brasil
ex-prata = Prata
ex-leilao-sp = Leilão em São Paulo
ex-feira = Feira de antiguidades
ex-pasta-cedulas = Pasta de notas
ex-leilao-online = Leilão online
ex-loja = Loja de numismática
ex-olho-de-boi = Olho-de-boi 60 réis
ex-cofre = Cofre
ex-notas-selo = Um dos primeiros selos do Brasil, de 1843.
ex-real-direitos = 1 real Direitos Humanos
ex-aco-latao = Aço com latão
ex-troco = Troco da padaria
