# Orbisle: engine texts (errors, condition scales, report).
# The screens read this file too; texts used only by the screens live in colecao-telas.ftl.

## Errors

erro-leitura = could not read { $caminho }: { $mensagem }
erro-gravacao = could not write { $caminho }: { $mensagem }
erro-nao-e-colecao = { $caminho } does not hold an Orbisle collection
erro-ja-existe = there is already a collection in { $caminho }
erro-danificada = the collection file in { $caminho } is damaged ({ $mensagem }); the earlier copies are in the copias folder
erro-foto-invalida = the photo { $caminho } did not open: { $mensagem }
erro-item-nao-encontrado = there is no item { $id } in the collection
erro-invalido = { $campo }: { $mensagem }
erro-reconhecimento = photo recognition unavailable: { $mensagem }

## Field names (shown in errors)

campo-titulo = name
campo-quantidade = quantity
campo-estado = condition
campo-compra = amount paid
campo-referencias = price references
campo-fotos = photos
campo-tipo = type
campo-planilha = spreadsheet
campo-linha = line { $n }

## What is wrong with a field

inv-titulo = give the piece a name (e.g. 1 dollar 1923)
inv-quantidade = the quantity is at least 1
inv-estado = condition outside this type's grading scale
inv-pago-negativo = the amount paid cannot be negative
inv-moeda = use the 3-letter currency code (BRL, USD, EUR)
inv-referencia-valor = the amount of a reference must be greater than zero
inv-referencia-data = the date of the reference is written as YYYY-MM-DD
inv-referencia-url = the address of the reference starts with https://
msg-tipo-invalido = use moeda, cedula, selo, carta, medalha or outro

## Engine messages

msg-foto-nao-encontrada = photo not found in the collection
msg-item-sem-foto = the item has no photo yet
msg-foto-fora = photo outside the collection: { $arquivo }
msg-foto-grande-demais = file too large (over 80 MB)
msg-foto-formato-desconhecido = format not recognized (use JPEG, PNG or WebP)
msg-foto-formato-nao-suportado = format not supported (use JPEG, PNG or WebP)
msg-gravado-nao-confere = the written file does not match the original (a faulty disk?)
msg-versao-mais-nova = collection saved by a newer version of Orbisle; update the app
msg-planilha-sem-titulo = the title (or name) column is missing
msg-onnx-ausente = ONNX Runtime was not found at { $caminho }
msg-onnx-falhou = could not load ONNX Runtime: { $mensagem }
msg-modelo-nao-baixado = the model has not been downloaded yet
msg-modelo-sem-entrada = the model has no input
msg-modelo-sem-vetor = the model did not return the expected vector
msg-modelo-criar-pasta = could not create { $caminho } ({ $mensagem })
msg-modelo-baixar = could not download the model ({ $mensagem }). Check the internet connection and try again.
msg-modelo-parou = the download stopped halfway ({ $mensagem }). Try again.
msg-modelo-gravar = could not write to { $caminho } ({ $mensagem }). Is the disk out of space?
msg-modelo-diferente = the file arrived different from what was expected and was discarded. Try again.
msg-modelo-nao-confere = { $caminho } is not the model file (the size or the SHA-256 does not match).
msg-nenhuma-aberta = no collection open
msg-nao-encontrado = not found: { $caminho }
msg-nao-e-relatorio = not a report: { $caminho }
msg-endereco-nao-permitido = address not allowed
msg-destino-da-colecao = this file belongs to the collection and cannot be replaced; choose another place
colecao-padrao = My collection

## Photo warnings

aviso-foto-escura = dark photo: take it near a window, without flash
aviso-foto-clara = photo too bright: the glare washes out the details
aviso-foto-borrada = photo not sharp: steady the phone and tap the piece to focus
aviso-foto-pequena = small photo: details such as the date and the mint mark may not show

## Piece types

tipo-moeda = Coin
tipo-cedula = Banknote
tipo-selo = Stamp
tipo-carta = Card or sticker
tipo-medalha = Medal or token
tipo-outro = Other

## Card lines suggested by recognition

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = sports cards
linha-figurinha = album sticker

## Search links

link-catalogo = identify and see the catalog
link-vendidas = completed sales (the price actually paid)
link-anuncios = listings in Brazil (asking price)
link-imagens = compare with photos of other pieces
site-google-imagens = Google Images

## Condition scales: mark, name and what to look at. Each country uses its own marks.

grau-moedas-ut-sigla = G
grau-moedas-ut-nome = Good
grau-moedas-ut-desc = Heavily worn: the design shows only in outline, the legend may be incomplete, the date can still be read.
grau-moedas-r-sigla = VG
grau-moedas-r-nome = Very Good
grau-moedas-r-desc = Design and legend readable, but the fine details are gone; the rim may be worn.
grau-moedas-bc-sigla = F
grau-moedas-bc-nome = Fine
grau-moedas-bc-desc = Even wear visible over the whole piece; the main details show, the fine ones do not.
grau-moedas-mbc-sigla = VF
grau-moedas-mbc-nome = Very Fine
grau-moedas-mbc-desc = Light wear on the high points (hair, leaves, face); almost every detail visible.
grau-moedas-sob-sigla = XF
grau-moedas-sob-nome = Extremely Fine
grau-moedas-sob-desc = Only a trace of wear on the highest points; some of the mint luster still shows.
grau-moedas-fc-sigla = UNC
grau-moedas-fc-nome = Uncirculated
grau-moedas-fc-desc = No circulation wear; it may have bag marks, but the luster is original.

grau-cedulas-ut-sigla = G
grau-cedulas-ut-nome = Good
grau-cedulas-ut-desc = Heavily handled: tears, stains, missing corners or taped parts.
grau-cedulas-bc-sigla = F
grau-cedulas-bc-nome = Fine
grau-cedulas-bc-desc = Many folds and limp paper, dirt and rounded corners, but complete.
grau-cedulas-mbc-sigla = VF
grau-cedulas-mbc-nome = Very Fine
grau-cedulas-mbc-desc = Circulated: several visible folds, paper still crisp, no large tears.
grau-cedulas-sob-sigla = XF
grau-cedulas-sob-nome = Extremely Fine
grau-cedulas-sob-desc = Up to three light folds, crisp and clean paper, bright colors.
grau-cedulas-fe-sigla = UNC
grau-cedulas-fe-nome = Uncirculated
grau-cedulas-fe-desc = Never circulated: no folds, sharp corners, paper as crisp as new.

grau-selos-danificado-sigla = DMG
grau-selos-danificado-nome = Damaged
grau-selos-danificado-desc = A tear, a missing perf, a stain, a thin on the back or a cancel that spoils the design.
grau-selos-usado-sigla = U
grau-selos-usado-nome = Used (canceled)
grau-selos-usado-desc = Went through the mail: it has a cancel. Worth more with a light, legible cancel clear of the face of the design.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = Unused, no gum
grau-selos-sem-goma-desc = Never used, but the gum on the back is gone or was never there.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = Mint hinged
grau-selos-com-charneira-desc = Never used and with its original gum, but with a hinge mark (the small paper hinge that mounts it in an album).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = Mint never hinged
grau-selos-perfeito-desc = Original gum intact, no hinge mark, all perfs complete and well centered.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = Poor
grau-cartas-ruim-desc = Creases, tears, water stains, writing or missing parts.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = Played
grau-cartas-jogada-desc = Edges and corners heavily worn, scratches and perhaps a light crease.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = Lightly Played
grau-cartas-leve-desc = Slight wear on the edges and corners, no creases.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = Near Mint
grau-cartas-quase-desc = Only minimal flaws when seen up close; good centering.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = Mint
grau-cartas-nova-desc = Fresh from the pack: perfect corners, no scratches, well centered. Official 9–10 grades come only from a grading company.

grau-outros-ruim-sigla = P
grau-outros-ruim-nome = Poor
grau-outros-ruim-desc = Damaged or incomplete.
grau-outros-usada-sigla = U
grau-outros-usada-nome = Used
grau-outros-usada-desc = Visible signs of use, complete.
grau-outros-boa-sigla = G
grau-outros-boa-nome = Good
grau-outros-boa-desc = Little use, no visible defects.
grau-outros-nova-sigla = LN
grau-outros-nova-nome = Like new
grau-outros-nova-desc = No signs of use.

## Report (HTML)

rel-sub = Collection “{ $nome }” · { $data }
rel-itens-pecas = { $qtd_itens } { $itens ->
    [one] item
   *[other] items
} · { $qtd_pecas } { $pecas ->
    [one] piece
   *[other] pieces
}
rel-pago = Paid: { $valor }
rel-faixa = Estimated range: { $min } to { $max } (median { $med })
rel-sem-referencia = { $qtd } without a price reference
rel-col-foto = Photo
rel-col-peca = Piece
rel-col-estado = Condition
rel-col-qtd = Qty
rel-col-pago = Paid
rel-col-faixa = Estimated range
rel-col-onde = Location
rel-de-a = { $min } to { $max }
rel-referencias = { $n ->
    [one] 1 reference
   *[other] { $qtd } references
}
rel-poucas = , only a few
rel-aviso = The estimated range is calculated by Orbisle from the price references recorded for each piece (sales and listings). It is not an appraisal, an official valuation or an offer to buy; the real price depends on the buyer, on the condition checked in hand and on authenticity.
