# Orbisle: textos do motor (erros, escalas de conservação, relatório).
# As telas também leem este arquivo; os textos só das telas ficam em colecao-telas.ftl.

## Erros

erro-leitura = não foi possível ler { $caminho }: { $mensagem }
erro-gravacao = não foi possível gravar { $caminho }: { $mensagem }
erro-nao-e-colecao = { $caminho } não tem uma coleção do Orbisle
erro-ja-existe = já existe uma coleção em { $caminho }
erro-danificada = o arquivo da coleção em { $caminho } está danificado ({ $mensagem }); as cópias anteriores ficam na pasta copias
erro-foto-invalida = a foto { $caminho } não abriu: { $mensagem }
erro-item-nao-encontrado = não existe item { $id } na coleção
erro-invalido = { $campo }: { $mensagem }
erro-reconhecimento = reconhecimento por foto indisponível: { $mensagem }

## Nomes dos campos (aparecem nos erros)

campo-titulo = nome
campo-quantidade = quantidade
campo-estado = estado de conservação
campo-compra = valor pago
campo-referencias = referências de preço
campo-fotos = fotos
campo-tipo = tipo
campo-planilha = planilha
campo-linha = linha { $n }

## O que está errado num campo

inv-titulo = dê um nome à peça (ex.: 1 cruzeiro 1945)
inv-quantidade = a quantidade é pelo menos 1
inv-estado = estado de conservação fora da escala deste tipo
inv-pago-negativo = o valor pago não pode ser negativo
inv-moeda = use o código da moeda com 3 letras (BRL, USD, EUR)
inv-referencia-valor = o valor de uma referência precisa ser maior que zero
inv-referencia-data = a data da referência vai no formato AAAA-MM-DD
inv-referencia-url = o endereço da referência começa com https://
msg-tipo-invalido = use moeda, cedula, selo, carta, medalha ou outro

## Mensagens do motor

msg-foto-nao-encontrada = foto não encontrada na coleção
msg-item-sem-foto = o item ainda não tem foto
msg-foto-fora = foto fora da coleção: { $arquivo }
msg-foto-grande-demais = arquivo grande demais (mais de 80 MB)
msg-foto-formato-desconhecido = formato não reconhecido (use JPEG, PNG ou WebP)
msg-foto-formato-nao-suportado = formato não suportado (use JPEG, PNG ou WebP)
msg-gravado-nao-confere = o arquivo gravado não confere com o original (disco com problema?)
msg-versao-mais-nova = coleção gravada por uma versão mais nova do Orbisle; atualize o app
msg-planilha-sem-titulo = falta a coluna titulo (ou nome)
msg-onnx-ausente = o ONNX Runtime não foi encontrado em { $caminho }
msg-onnx-falhou = não foi possível carregar o ONNX Runtime: { $mensagem }
msg-modelo-nao-baixado = o modelo ainda não foi baixado
msg-modelo-sem-entrada = o modelo não tem entrada
msg-modelo-sem-vetor = o modelo não devolveu o vetor esperado
msg-modelo-criar-pasta = não foi possível criar { $caminho } ({ $mensagem })
msg-modelo-baixar = não foi possível baixar o modelo ({ $mensagem }). Confira a internet e tente de novo.
msg-modelo-parou = o download parou no meio ({ $mensagem }). Tente de novo.
msg-modelo-gravar = não foi possível gravar em { $caminho } ({ $mensagem }). Falta espaço no disco?
msg-modelo-diferente = o arquivo chegou diferente do esperado e foi descartado. Tente de novo.
msg-modelo-nao-confere = { $caminho } não é o arquivo do modelo (o tamanho ou o SHA-256 não confere).
msg-nenhuma-aberta = nenhuma coleção aberta
msg-nao-encontrado = não encontrado: { $caminho }
msg-nao-e-relatorio = não é um relatório: { $caminho }
msg-endereco-nao-permitido = endereço não permitido
msg-destino-da-colecao = o arquivo faz parte da coleção e não pode ser substituído; escolha outro lugar
colecao-padrao = Minha coleção

## Avisos sobre a foto

aviso-foto-escura = foto escura: fotografe perto de uma janela, sem flash
aviso-foto-clara = foto clara demais: o brilho apaga os detalhes
aviso-foto-borrada = foto pouco nítida: apoie o celular e toque na peça para focar
aviso-foto-pequena = foto pequena: detalhes como data e marca de casa da moeda podem não aparecer

## Tipos de peça

tipo-moeda = Moeda
tipo-cedula = Cédula
tipo-selo = Selo
tipo-carta = Carta ou figurinha
tipo-medalha = Medalha ou ficha
tipo-outro = Outro

## Linhas de cartas que o reconhecimento sugere

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = cartas de esporte
linha-figurinha = figurinha de álbum

## Links de pesquisa

link-catalogo = identificar e ver o catálogo
link-vendidas = vendas concluídas (preço pago de verdade)
link-anuncios = anúncios no Brasil (preço pedido)
link-imagens = comparar com fotos de outras peças
site-google-imagens = Google Imagens

## Escalas de conservação: sigla, nome e o que olhar. Cada país usa as suas siglas.

grau-moedas-ut-sigla = UTG
grau-moedas-ut-nome = Um tanto gasta
grau-moedas-ut-desc = Muito gasta: o desenho aparece só em contorno, a legenda pode estar incompleta, a data ainda se lê.
grau-moedas-r-sigla = R
grau-moedas-r-nome = Regular
grau-moedas-r-desc = Desenho e legenda legíveis, mas os detalhes finos sumiram; a borda pode estar gasta.
grau-moedas-bc-sigla = BC
grau-moedas-bc-nome = Bem conservada
grau-moedas-bc-desc = Desgaste uniforme e visível em toda a peça; os detalhes principais aparecem, os finos não.
grau-moedas-mbc-sigla = MBC
grau-moedas-mbc-nome = Muito bem conservada
grau-moedas-mbc-desc = Desgaste leve nos pontos altos (cabelo, folhas, rosto); quase todos os detalhes visíveis.
grau-moedas-sob-sigla = SOB
grau-moedas-sob-nome = Soberba
grau-moedas-sob-desc = Só um traço de desgaste nos pontos mais altos; parte do brilho de cunhagem ainda aparece.
grau-moedas-fc-sigla = FC
grau-moedas-fc-nome = Flor de cunho
grau-moedas-fc-desc = Sem desgaste de circulação; pode ter marcas de contato do saco do Banco, mas o brilho é original.

grau-cedulas-ut-sigla = UTG
grau-cedulas-ut-nome = Um tanto gasta
grau-cedulas-ut-desc = Muito manuseada: rasgos, manchas, cantos faltando ou partes coladas.
grau-cedulas-bc-sigla = BC
grau-cedulas-bc-nome = Bem conservada
grau-cedulas-bc-desc = Muitas dobras e papel mole, sujeira e cantos arredondados, mas inteira.
grau-cedulas-mbc-sigla = MBC
grau-cedulas-mbc-nome = Muito bem conservada
grau-cedulas-mbc-desc = Circulou: várias dobras visíveis, papel ainda firme, sem rasgos grandes.
grau-cedulas-sob-sigla = SOB
grau-cedulas-sob-nome = Soberba
grau-cedulas-sob-desc = Até três dobras leves, papel firme e limpo, cores vivas.
grau-cedulas-fe-sigla = FE
grau-cedulas-fe-nome = Flor de estampa
grau-cedulas-fe-desc = Nunca circulou: sem dobras, cantos pontudos, papel com a firmeza original.

grau-selos-danificado-sigla = D
grau-selos-danificado-nome = Danificado
grau-selos-danificado-desc = Rasgo, dente faltando, mancha, fino no verso ou carimbo que estraga o desenho.
grau-selos-usado-sigla = U
grau-selos-usado-nome = Usado (carimbado)
grau-selos-usado-desc = Passou pelo correio: tem carimbo. Vale mais com carimbo leve, legível e fora do rosto do desenho.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = Novo sem goma
grau-selos-sem-goma-desc = Não foi usado, mas a cola do verso saiu ou nunca existiu.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = Novo com charneira
grau-selos-com-charneira-desc = Não foi usado e tem a cola original, mas com marca de charneira (o papelzinho de colar no álbum).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = Novo perfeito
grau-selos-perfeito-desc = Cola original intacta, sem marca de charneira, dentes inteiros e bem centrado.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = Ruim
grau-cartas-ruim-desc = Vincos, rasgos, manchas de água, escrita ou partes faltando.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = Muito jogada
grau-cartas-jogada-desc = Bordas e cantos bem gastos, arranhões e talvez um vinco leve.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = Pouco jogada
grau-cartas-leve-desc = Pequeno desgaste nas bordas e nos cantos, sem vincos.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = Quase nova
grau-cartas-quase-desc = Só imperfeições mínimas olhando de perto; centralização boa.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = Nova
grau-cartas-nova-desc = Saída do pacote: cantos perfeitos, sem riscos, bem centralizada. Notas 9–10 oficiais só por empresa de graduação.

grau-outros-ruim-sigla = R
grau-outros-ruim-nome = Ruim
grau-outros-ruim-desc = Danificada ou incompleta.
grau-outros-usada-sigla = U
grau-outros-usada-nome = Usada
grau-outros-usada-desc = Marcas de uso visíveis, inteira.
grau-outros-boa-sigla = B
grau-outros-boa-nome = Boa
grau-outros-boa-desc = Pouco uso, sem defeitos aparentes.
grau-outros-nova-sigla = N
grau-outros-nova-nome = Como nova
grau-outros-nova-desc = Sem marcas de uso.

## Relatório (HTML)

rel-sub = Coleção “{ $nome }” · { $data }
rel-itens-pecas = { $qtd_itens } { $itens ->
    [1] item
   *[other] itens
} · { $qtd_pecas } { $pecas ->
    [1] peça
   *[other] peças
}
rel-pago = Pago: { $valor }
rel-faixa = Faixa estimada: { $min } a { $max } (mediana { $med })
rel-sem-referencia = { $qtd } sem referência de preço
rel-col-foto = Foto
rel-col-peca = Peça
rel-col-estado = Estado
rel-col-qtd = Qtd.
rel-col-pago = Pago
rel-col-faixa = Faixa estimada
rel-col-onde = Onde está
rel-de-a = { $min } a { $max }
rel-referencias = { $n ->
    [1] 1 referência
   *[other] { $qtd } referências
}
rel-poucas = , poucas
rel-aviso = A faixa estimada é calculada pelo Orbisle a partir das referências de preço anotadas para cada peça (vendas e anúncios). Não é laudo, avaliação oficial nem oferta de compra; o preço real depende do comprador, do estado conferido em mãos e da autenticidade.
