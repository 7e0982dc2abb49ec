# Orbisle: textos do motor (erros, escalas de conservação, relatório).
# Os ecrãs também leem este ficheiro; os textos que só os ecrãs usam estão em colecao-telas.ftl.

## Erros

erro-leitura = não foi possível ler { $caminho }: { $mensagem }
erro-gravacao = não foi possível gravar { $caminho }: { $mensagem }
erro-nao-e-colecao = { $caminho } não contém uma coleção do Orbisle
erro-ja-existe = já existe uma coleção em { $caminho }
erro-danificada = o ficheiro da coleção em { $caminho } está danificado ({ $mensagem }); as cópias anteriores estão na pasta copias
erro-foto-invalida = não foi possível abrir a fotografia { $caminho }: { $mensagem }
erro-item-nao-encontrado = não existe o item { $id } na coleção
erro-invalido = { $campo }: { $mensagem }
erro-reconhecimento = reconhecimento por fotografia indisponível: { $mensagem }

## Nomes dos campos (aparecem nos erros)

campo-titulo = nome
campo-quantidade = quantidade
campo-estado = estado de conservação
campo-compra = valor pago
campo-referencias = referências de preço
campo-fotos = fotografias
campo-tipo = tipo
campo-planilha = folha de cálculo
campo-linha = linha { $n }

## O que está errado num campo

inv-titulo = dê um nome à peça (ex.: 1 escudo 1945)
inv-quantidade = a quantidade tem de ser pelo menos 1
inv-estado = estado de conservação fora da escala deste tipo
inv-pago-negativo = o valor pago não pode ser negativo
inv-moeda = use o código da moeda com 3 letras (BRL, USD, EUR)
inv-referencia-valor = o valor de uma referência tem de ser superior a zero
inv-referencia-data = a data da referência escreve-se no formato AAAA-MM-DD
inv-referencia-url = o endereço da referência começa por https://
msg-tipo-invalido = use moeda, cedula, selo, carta, medalha ou outro

## Mensagens do motor

msg-foto-nao-encontrada = fotografia não encontrada na coleção
msg-item-sem-foto = o item ainda não tem fotografia
msg-foto-fora = fotografia fora da coleção: { $arquivo }
msg-foto-grande-demais = ficheiro demasiado grande (mais de 80 MB)
msg-foto-formato-desconhecido = formato não reconhecido (use JPEG, PNG ou WebP)
msg-foto-formato-nao-suportado = formato não suportado (use JPEG, PNG ou WebP)
msg-gravado-nao-confere = o ficheiro gravado não coincide com o original (problema no disco?)
msg-versao-mais-nova = coleção gravada por uma versão mais recente do Orbisle; atualize a aplicação
msg-planilha-sem-titulo = falta a coluna titulo (ou nome)
msg-onnx-ausente = o ONNX Runtime não foi encontrado em { $caminho }
msg-onnx-falhou = não foi possível carregar o ONNX Runtime: { $mensagem }
msg-modelo-nao-baixado = o modelo ainda não foi transferido
msg-modelo-sem-entrada = o modelo não tem entrada
msg-modelo-sem-vetor = o modelo não devolveu o vetor esperado
msg-modelo-criar-pasta = não foi possível criar { $caminho } ({ $mensagem })
msg-modelo-baixar = não foi possível transferir o modelo ({ $mensagem }). Verifique a ligação à Internet e tente novamente.
msg-modelo-parou = a transferência parou a meio ({ $mensagem }). Tente novamente.
msg-modelo-gravar = não foi possível gravar em { $caminho } ({ $mensagem }). Falta espaço no disco?
msg-modelo-diferente = o ficheiro chegou diferente do esperado e foi descartado. Tente novamente.
msg-modelo-nao-confere = { $caminho } não é o ficheiro do modelo (o tamanho ou o SHA-256 não coincide).
msg-nenhuma-aberta = nenhuma coleção aberta
msg-nao-encontrado = não encontrado: { $caminho }
msg-nao-e-relatorio = não é um relatório: { $caminho }
msg-endereco-nao-permitido = endereço não permitido
msg-destino-da-colecao = o ficheiro faz parte da coleção e não pode ser substituído; escolha outro local
colecao-padrao = A minha coleção

## Avisos sobre a fotografia

aviso-foto-escura = fotografia escura: fotografe perto de uma janela, sem flash
aviso-foto-clara = fotografia demasiado clara: o brilho apaga os pormenores
aviso-foto-borrada = fotografia pouco nítida: apoie o telemóvel e toque na peça para focar
aviso-foto-pequena = fotografia pequena: pormenores como a data e a marca da casa da moeda podem não aparecer

## Tipos de peça

tipo-moeda = Moeda
tipo-cedula = Nota
tipo-selo = Selo
tipo-carta = Carta ou cromo
tipo-medalha = Medalha ou ficha
tipo-outro = Outro

## Linhas de cartas que o reconhecimento sugere

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = cartas de desporto
linha-figurinha = cromo de caderneta

## Ligações de pesquisa

link-catalogo = identificar e consultar o catálogo
link-vendidas = vendas concluídas (preço realmente pago)
link-anuncios = anúncios no Brasil (preço pedido)
link-imagens = comparar com fotografias de outras peças
site-google-imagens = Google Imagens

## Escalas de conservação: sigla, nome e o que observar. Cada país usa as suas siglas.

grau-moedas-ut-sigla = REG
grau-moedas-ut-nome = Regular
grau-moedas-ut-desc = Muito gasta: o desenho vê-se só em contorno, a legenda pode estar incompleta, a data ainda se lê.
grau-moedas-r-sigla = BC-
grau-moedas-r-nome = Quase bem conservada
grau-moedas-r-desc = Desenho e legenda legíveis, mas os pormenores finos desapareceram; o bordo pode estar gasto.
grau-moedas-bc-sigla = BC
grau-moedas-bc-nome = Bem conservada
grau-moedas-bc-desc = Desgaste uniforme e visível em toda a peça; os pormenores principais veem-se, os finos não.
grau-moedas-mbc-sigla = MBC
grau-moedas-mbc-nome = Muito bem conservada
grau-moedas-mbc-desc = Desgaste ligeiro nos pontos altos (cabelo, folhas, rosto); quase todos os pormenores visíveis.
grau-moedas-sob-sigla = SOB
grau-moedas-sob-nome = Soberba
grau-moedas-sob-desc = Apenas um vestígio de desgaste nos pontos mais altos; ainda se vê parte do brilho de cunhagem.
grau-moedas-fc-sigla = FDC
grau-moedas-fc-nome = Flor de cunho
grau-moedas-fc-desc = Sem desgaste de circulação; pode ter marcas de contacto do saco do banco, mas o brilho é original.

grau-cedulas-ut-sigla = REG
grau-cedulas-ut-nome = Regular
grau-cedulas-ut-desc = Muito manuseada: rasgões, manchas, cantos em falta ou partes coladas.
grau-cedulas-bc-sigla = BC
grau-cedulas-bc-nome = Bem conservada
grau-cedulas-bc-desc = Muitas dobras e papel mole, sujidade e cantos arredondados, mas inteira.
grau-cedulas-mbc-sigla = MBC
grau-cedulas-mbc-nome = Muito bem conservada
grau-cedulas-mbc-desc = Circulou: várias dobras visíveis, papel ainda firme, sem rasgões grandes.
grau-cedulas-sob-sigla = SOB
grau-cedulas-sob-nome = Soberba
grau-cedulas-sob-desc = Até três dobras ligeiras, papel firme e limpo, cores vivas.
grau-cedulas-fe-sigla = NC
grau-cedulas-fe-nome = Não circulada
grau-cedulas-fe-desc = Nunca circulou: sem dobras, cantos vivos, papel com a firmeza original.

grau-selos-danificado-sigla = D
grau-selos-danificado-nome = Danificado
grau-selos-danificado-desc = Rasgão, dente em falta, mancha, adelgaçamento no verso ou carimbo que estraga o desenho.
grau-selos-usado-sigla = U
grau-selos-usado-nome = Usado (carimbado)
grau-selos-usado-desc = Passou pelo correio: tem carimbo. Vale mais com um carimbo leve, legível e fora do rosto do desenho.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = Novo sem goma
grau-selos-sem-goma-desc = Não foi usado, mas a goma do verso saiu ou nunca existiu.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = Novo com charneira
grau-selos-com-charneira-desc = Não foi usado e tem a goma original, mas com marca de charneira (o pequeno papel para o fixar no álbum).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = Novo perfeito
grau-selos-perfeito-desc = Goma original intacta, sem marca de charneira, dentes completos e bem centrado.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = Má
grau-cartas-ruim-desc = Vincos, rasgões, manchas de água, escrita ou partes em falta.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = Muito jogada
grau-cartas-jogada-desc = Margens e cantos bastante gastos, riscos e talvez um vinco ligeiro.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = Pouco jogada
grau-cartas-leve-desc = Pequeno desgaste nas margens e nos cantos, sem vincos.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = Quase nova
grau-cartas-quase-desc = Só imperfeições mínimas vistas de perto; boa centragem.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = Nova
grau-cartas-nova-desc = Acabada de sair do pacote: cantos perfeitos, sem riscos, bem centrada. Notas 9–10 oficiais só por uma empresa de classificação.

grau-outros-ruim-sigla = M
grau-outros-ruim-nome = Má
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

rel-sub = Coleção «{ $nome }» · { $data }
rel-itens-pecas = { $qtd_itens } { $itens ->
    [1] item
   *[other] itens
} · { $qtd_pecas } { $pecas ->
    [1] peça
   *[other] peças
}
rel-pago = Pago: { $valor }
rel-faixa = Intervalo estimado: { $min } a { $max } (mediana { $med })
rel-sem-referencia = { $qtd } sem referência de preço
rel-col-foto = Fotografia
rel-col-peca = Peça
rel-col-estado = Estado
rel-col-qtd = Qtd.
rel-col-pago = Pago
rel-col-faixa = Intervalo estimado
rel-col-onde = Onde está
rel-de-a = { $min } a { $max }
rel-referencias = { $n ->
    [1] 1 referência
   *[other] { $qtd } referências
}
rel-poucas = , poucas
rel-aviso = O intervalo estimado é calculado pelo Orbisle a partir das referências de preço registadas para cada peça (vendas e anúncios). Não é um parecer, uma avaliação oficial nem uma oferta de compra; o preço real depende do comprador, do estado verificado em mão e da autenticidade.
