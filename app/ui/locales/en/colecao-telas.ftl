# Orbisle: texts of the screens. Types, condition scales, links and engine errors are in colecao.ftl.

## Common

de-a = { $min } to { $max }
fechar = Close
escolher = Choose
salvar = Save
cancelar = Cancel
agora-nao = Not now
pronto = Done

## Title bar and window

tb-seguranca = Your photos never leave this computer · nothing is ever deleted for good
tb-trocar-colecao = Switch collection
tb-idioma = Language
tb-tema = Light or dark theme
win-minimizar = Minimize
win-maximizar = Maximize
win-fechar = Close

## Engine errors, as the screens show them

err-leitura = Could not read { $nome } ({ $mensagem }).
err-leitura-sem-nome = Could not read the file ({ $mensagem }).
err-gravacao = Could not save { $nome }: { $mensagem }. Nothing was lost: the previous version is still there.
err-nao-e-colecao = This folder holds no Orbisle collection. Choose the folder that contains the file colecao.json, or create a new collection.
err-ja-existe = This folder already holds a collection. Use "Open collection" to pick up where you left off.
err-danificada = The collection file is damaged ({ $mensagem }). Earlier versions are kept in the "copias" folder inside the collection: contact support to restore one of them.
err-foto-invalida = The photo { $nome } could not be opened ({ $mensagem }). Use JPEG, PNG or WebP.
err-item-nao-encontrado = This item is no longer in the collection.
err-invalido = Check the field { $campo }: { $mensagem }.
err-reconhecimento = Photo recognition is unavailable: { $mensagem }. The rest of the app works as usual.

## Start

dlg-onde-guardar = Where to keep the collection
dlg-pasta-colecao = Choose the collection's folder
inicio-h1 = Your collection in order, with photos and values, on your own computer
inicio-lead = Catalogue coins, banknotes, stamps, cards and medals with photos, condition and what they are really worth.
inicio-comecar = Start a new collection
inicio-nome = Collection name
inicio-nome-ph = Grandpa's coins
inicio-pasta = Folder
inicio-pasta-dica = Everything of the collection stays in this folder: the file, the photos and the earlier versions.
inicio-moeda = Currency of the values
inicio-criar = Create collection
inicio-ja-tem = Already have a collection?
inicio-ja-tem-d = Open the folder where it is kept and pick up where you left off.
inicio-continuar = Continue:
inicio-abrir = Open collection
inicio-planilha = Is everything in a spreadsheet? Create the collection, then use "Import spreadsheet" to bring the pieces in.
promise-fotos-t = Your photos stay with you
promise-fotos-d = Recognition runs on this computer. Nothing goes to the internet.
promise-perde-t = Nothing gets lost
promise-perde-d = The original photo never changes, every save keeps the previous one and a removed item can come back.
promise-valor-t = Values without guesswork
promise-valor-d = The range comes from the sales you note, never from a made-up table. It is not an appraisal.
inicio-versao = version { $versao }

## Collection

dlg-salvar-planilha = Save spreadsheet
dlg-planilha-csv = CSV spreadsheet
col-planilha-salva = Spreadsheet saved to { $caminho }. It opens in Excel and Google Sheets.
dlg-escolha-planilha = Choose the spreadsheet
col-importou =
    { $n ->
        [0] No item joined the collection.
        [one] { $qtd } item joined the collection.
       *[other] { $qtd } items joined the collection.
    }
col-eyebrow = Collection
col-repetidas = Duplicates
col-relatorio = Report
col-exportar = Export spreadsheet
col-importar = Import spreadsheet
col-nova-peca = New piece
met-itens = Items
met-pecas =
    { $n ->
        [one] { $qtd } piece counting duplicates
       *[other] { $qtd } pieces counting duplicates
    }
met-faixa = Estimated value
met-sem-referencia = { $qtd } without a price reference
met-todas-referencia = All have a price reference
met-pago = Total paid
met-pago-d = Sum of what you noted for purchases
met-completar = To complete
met-completar-v = { $sem_foto } without photo · { $sem_estado } without condition
met-completar-d = With photo and condition, the range is more reliable
col-buscar-ph = Search by name, country, year, catalogue…
col-buscar = Search the collection
col-todos = All
col-removidos = Removed
col-nada = Nothing matches this filter.
col-vazia = The collection is still empty.
col-nada-d = Change the search or choose another type.
col-vazia-d = Use "New piece" to add the first one.

## One piece

ed-nome-antes-foto = give the piece a name before adding photos (it can be temporary, like "coin from the jar")
ed-aviso-foto = { $nome }: { $aviso }
ed-peca = Piece
ed-sub = { $tipo } · code { $codigo }
ed-sub-novo = Fill in what you know; you can complete it later.
ed-tirar = Remove from collection
ed-descartar = Discard
ed-tirar-foto = Remove this photo
lado-frente = front
lado-verso = back
lado-foto = photo
ed-mais-fotos = More photos
ed-fotos = Add photos
ed-recortar = Crop the background of the photos
rec-titulo = Recognise from the photo
rec-d = Suggests the piece's type and shows similar pieces of the collection.
rec-parece = Looks like: { $tipo } ({ $pct })
rec-usar = Use this type
rec-incerta = Not very sure: the photo may be dark, taken from far away or with other things around.
rec-possivel-repetida = possible duplicate
rec-nenhuma-parecida = No similar piece in the collection.
rec-botao = Recognise
ed-tipo = Type
ed-nome = Name
ed-nome-ph = E.g. 1 dollar 1923
ed-pais = Country
ed-pais-ph = E.g. United States
ed-ano = Year
ed-valor-facial = Face value
ed-valor-facial-ph = E.g. 1 dollar
ed-catalogo = Catalogue
ed-serie = Series
ed-serie-ph = E.g. Base Set
ed-material = Material
ed-material-ph = E.g. silver, bronze, paper
ed-estado = Condition
ed-estado-d = Pick the one closest to the piece. When in doubt, take the lower one.
ed-compra = Purchase
ed-quantidade = Quantity
ed-pagou = Amount paid ({ $moeda })
ed-quantia-invalida = write only the number, like { $exemplo }
ed-guardada = Where it is kept
ed-guardada-ph = Album 1, page 3
ed-quanto-vale = What it is worth
ed-quanto-vale-d = Note the sales and listings you find: the range comes from them.
ref-onde-ph = Where you saw it (auction, site, shop)
ref-valor-ph = Value
ref-estado = Condition
ref-vendida = Sold
ref-anuncio = Listing
ref-tirar = Remove reference
ref-anotar = Note a price seen
faixa-com =
    Range estimated from { $n ->
        [one] { $qtd } reference
       *[other] { $qtd } references
    }
faixa-so-vendas = , completed sales only
faixa-mesmo-estado = , same or neighbouring condition
faixa-fim = .
faixa-poucas = Few references: note at least 3 sales for a reliable range.
faixa-nao-e-laudo = Not an appraisal.
faixa-sem = No references yet. Search the sites below and note what you find.
links-d = The links open a search with the piece's name, country, year and catalogue number. Tamberly has no tie to these sites.
ed-notas = Notes
ed-notas-ph = Flaws, the piece's story, where it came from
dlg-fotos-peca = Photos of the piece
dlg-fotos = Photos

## Recognition: getting the model

dlg-arquivo-modelo = Choose the model file
dlg-modelo-onnx = ONNX model
mod-titulo = Photo recognition
mod-sub = Download the model once and use it offline.
mod-tenho-arquivo = I already have the file
mod-baixar = Download { $tamanho }
mod-d = Recognition uses a computer vision model ({ $nome }, licence { $licenca }) that stays on your computer. Your photos are not sent anywhere: only the model is downloaded.
mod-faz = Suggests the piece's type (and the line, for cards) from its first photo, and shows similar pieces and possible duplicates.
mod-nao-faz = It does not identify the exact piece or tell what it is worth: that part stays with you.
mod-sem-motor = The component that runs the model (ONNX Runtime) did not come with this installation. Please reinstall Orbisle.
mod-progresso = { $feito } of { $total }

## Duplicates, report and removed items

rep-titulo = Possible duplicates
rep-sub = Pieces whose photos look very much alike.
rep-comparando = Comparing the photos…
rep-nenhuma = No possible duplicates.
relp-titulo-padrao = Inventory: { $nome }
dlg-salvar-relatorio = Save report
relp-arquivo = { $nome } - inventory.html
dlg-pagina-html = HTML page
relp-titulo = Collection report
relp-sub = One page to print or keep, with photos and values.
relp-abrir = Open report
relp-gerar = Create report
relp-campo-titulo = Title
relp-responsavel = Owner
relp-responsavel-ph = Your name (optional)
relp-dica = Useful for insurance, an inventory, or so your family knows what there is.
relp-salvo = Report saved to { $caminho }.
rem-titulo = Removed
rem-sub = Pieces taken out of the collection. They can come back.
rem-nenhum = No removed pieces.
rem-voltar = Bring back

## Sample collection (outside the app only, to check the screens)

ex-brasil = Brazil
ex-prata = Silver
ex-leilao-sp = Auction in São Paulo
ex-feira = Antiques fair
ex-pasta-cedulas = Banknote album
ex-leilao-online = Online auction
ex-loja = Coin shop
ex-olho-de-boi = Bull's Eye 60 réis
ex-cofre = Safe
ex-notas-selo = One of Brazil's first stamps, from 1843.
ex-real-direitos = 1 real Human Rights
ex-aco-latao = Brass-plated steel
ex-troco = Change from the bakery
