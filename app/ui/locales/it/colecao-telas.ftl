# Orbisle: testi delle schermate. Tipi, scale di conservazione, link ed errori del motore sono in colecao.ftl.

## Comuni

de-a = da { $min } a { $max }
fechar = Chiudi
escolher = Scegli
salvar = Salva
cancelar = Annulla
agora-nao = Non ora
pronto = Fatto

## Barra del titolo e finestra

tb-seguranca = Le tue foto non escono dal computer · niente viene cancellato per sempre
tb-trocar-colecao = Cambia collezione
tb-idioma = Lingua
tb-tema = Tema chiaro o scuro
win-minimizar = Riduci a icona
win-maximizar = Ingrandisci
win-fechar = Chiudi

## Errori del motore, come li mostrano le schermate

err-leitura = Impossibile leggere { $nome } ({ $mensagem }).
err-leitura-sem-nome = Impossibile leggere il file ({ $mensagem }).
err-gravacao = Impossibile salvare { $nome }: { $mensagem }. Non si è perso nulla: la versione precedente è ancora lì.
err-nao-e-colecao = Questa cartella non contiene una collezione di Orbisle. Scegli la cartella con il file colecao.json oppure crea una nuova collezione.
err-ja-existe = In questa cartella c'è già una collezione. Usa "Apri collezione" per riprendere da dove eri rimasto.
err-danificada = Il file della collezione è danneggiato ({ $mensagem }). Le versioni precedenti sono nella cartella "copias", dentro la collezione: contatta l'assistenza per recuperarne una.
err-foto-invalida = La foto { $nome } non si è aperta ({ $mensagem }). Usa JPEG, PNG o WebP.
err-item-nao-encontrado = Questo pezzo non è più nella collezione.
err-invalido = Controlla il campo { $campo }: { $mensagem }.
err-reconhecimento = Il riconoscimento dalla foto non è disponibile: { $mensagem }. Il resto dell'app funziona normalmente.

## Inizio

dlg-onde-guardar = Dove conservare la collezione
dlg-pasta-colecao = Scegli la cartella della collezione
inicio-h1 = La tua collezione in ordine, con foto e valori, sul tuo computer
inicio-lead = Cataloga monete, banconote, francobolli, carte e medaglie con foto, stato di conservazione e quanto valgono davvero.
inicio-comecar = Inizia una nuova collezione
inicio-nome = Nome della collezione
inicio-nome-ph = Le monete del nonno
inicio-pasta = Cartella
inicio-pasta-dica = Tutto della collezione resta in questa cartella: il file, le foto e le versioni precedenti.
inicio-moeda = Valuta dei valori
inicio-criar = Crea collezione
inicio-ja-tem = Hai già una collezione?
inicio-ja-tem-d = Apri la cartella in cui è conservata e riprendi da dove eri rimasto.
inicio-continuar = Continua:
inicio-abrir = Apri collezione
inicio-planilha = Hai tutto in un foglio di calcolo? Crea la collezione e usa "Importa foglio di calcolo" per portare dentro i pezzi.
promise-fotos-t = Le foto restano con te
promise-fotos-d = Il riconoscimento funziona sul computer. Niente va su internet.
promise-perde-t = Non si perde nulla
promise-perde-d = La foto originale non cambia, ogni salvataggio conserva il precedente e un pezzo rimosso può tornare.
promise-valor-t = Valori senza congetture
promise-valor-d = La forbice nasce dalle vendite che annoti, mai da un listino inventato. Non è una perizia.
inicio-versao = versione { $versao }

## Collezione

dlg-salvar-planilha = Salva foglio di calcolo
dlg-planilha-csv = Foglio di calcolo CSV
col-planilha-salva = Foglio di calcolo salvato in { $caminho }. Si apre in Excel e in Fogli Google.
dlg-escolha-planilha = Scegli il foglio di calcolo
col-importou =
    { $n ->
        [0] Nessun pezzo è entrato nella collezione.
        [one] { $qtd } pezzo è entrato nella collezione.
       *[other] { $qtd } pezzi sono entrati nella collezione.
    }
col-eyebrow = Collezione
col-repetidas = Doppioni
col-relatorio = Rapporto
col-exportar = Esporta foglio di calcolo
col-importar = Importa foglio di calcolo
col-nova-peca = Nuovo pezzo
met-itens = Voci
met-pecas =
    { $n ->
        [one] { $qtd } pezzo contando i doppioni
       *[other] { $qtd } pezzi contando i doppioni
    }
met-faixa = Valore stimato
met-sem-referencia = { $qtd } senza riferimento di prezzo
met-todas-referencia = Tutti hanno un riferimento di prezzo
met-pago = Totale pagato
met-pago-d = Somma di quanto annotato negli acquisti
met-completar = Da completare
met-completar-v = { $sem_foto } senza foto · { $sem_estado } senza stato
met-completar-d = Con foto e stato la forbice è più affidabile
col-buscar-ph = Cerca per nome, paese, anno, catalogo…
col-buscar = Cerca nella collezione
col-todos = Tutti
col-removidos = Rimossi
col-nada = Nessun risultato con questo filtro.
col-vazia = La collezione è ancora vuota.
col-nada-d = Cambia la ricerca o scegli un altro tipo.
col-vazia-d = Usa "Nuovo pezzo" per inserire il primo.

## Un pezzo

ed-nome-antes-foto = dai un nome al pezzo prima della foto (anche provvisorio, come "moneta del barattolo")
ed-aviso-foto = { $nome }: { $aviso }
ed-peca = Pezzo
ed-sub = { $tipo } · codice { $codigo }
ed-sub-novo = Compila quello che sai; potrai completare dopo.
ed-tirar = Togli dalla collezione
ed-descartar = Scarta
ed-tirar-foto = Togli questa foto
lado-frente = dritto
lado-verso = rovescio
lado-foto = foto
ed-mais-fotos = Altre foto
ed-fotos = Aggiungi foto
ed-recortar = Ritaglia lo sfondo delle foto
rec-titulo = Riconosci dalla foto
rec-d = Suggerisce il tipo del pezzo e mostra quelli simili della collezione.
rec-parece = Sembra: { $tipo } ({ $pct })
rec-usar = Usa questo tipo
rec-incerta = Poca certezza: la foto potrebbe essere scura, scattata da lontano o con altri oggetti intorno.
rec-possivel-repetida = possibile doppione
rec-nenhuma-parecida = Nessun pezzo simile nella collezione.
rec-botao = Riconosci
ed-tipo = Tipo
ed-nome = Nome
ed-nome-ph = Es.: 500 lire 1958
ed-pais = Paese
ed-pais-ph = Es.: Italia
ed-ano = Anno
ed-valor-facial = Valore nominale
ed-valor-facial-ph = Es.: 500 lire
ed-catalogo = Catalogo
ed-serie = Serie
ed-serie-ph = Es.: Base Set
ed-material = Materiale
ed-material-ph = Es.: argento, bronzo, carta
ed-estado = Stato di conservazione
ed-estado-d = Scegli quello più vicino al pezzo. Nel dubbio, tieni il più basso.
ed-compra = Acquisto
ed-quantidade = Quantità
ed-pagou = Quanto hai pagato ({ $moeda })
ed-quantia-invalida = scrivi solo il numero, come { $exemplo }
ed-guardada = Dove è conservato
ed-guardada-ph = Album 1, pagina 3
ed-quanto-vale = Quanto vale
ed-quanto-vale-d = Annota le vendite e gli annunci che trovi: la forbice nasce da quelli.
ref-onde-ph = Dove l'hai visto (asta, sito, negozio)
ref-valor-ph = Valore
ref-estado = Stato
ref-vendida = Venduto
ref-anuncio = Annuncio
ref-tirar = Togli riferimento
ref-anotar = Annota un prezzo visto
faixa-com =
    Forbice stimata con { $n ->
        [one] { $qtd } riferimento
       *[other] { $qtd } riferimenti
    }
faixa-so-vendas = , solo vendite concluse
faixa-mesmo-estado = , stato uguale o vicino
faixa-fim = .
faixa-poucas = Pochi riferimenti: annota almeno 3 vendite per una forbice affidabile.
faixa-nao-e-laudo = Non è una perizia.
faixa-sem = Ancora nessun riferimento. Cerca nei siti qui sotto e annota quello che trovi.
links-d = I link aprono la ricerca con nome, paese, anno e catalogo del pezzo. Tamberly non ha legami con questi siti.
ed-notas = Note
ed-notas-ph = Difetti, storia del pezzo, da chi proviene
dlg-fotos-peca = Foto del pezzo
dlg-fotos = Foto

## Riconoscimento: scaricare il modello

dlg-arquivo-modelo = Scegli il file del modello
dlg-modelo-onnx = Modello ONNX
mod-titulo = Riconoscimento dalla foto
mod-sub = Scarica il modello una volta e usalo senza internet.
mod-tenho-arquivo = Ho già il file
mod-baixar = Scarica { $tamanho }
mod-d = Il riconoscimento usa un modello di visione artificiale ({ $nome }, licenza { $licenca }) che resta sul tuo computer. Le foto non vengono inviate da nessuna parte: si scarica solo il modello.
mod-faz = Suggerisce il tipo del pezzo (e la serie, per le carte) dalla prima foto e mostra i pezzi simili e i possibili doppioni.
mod-nao-faz = Non identifica il pezzo esatto né dice quanto vale: questa parte resta a te.
mod-sem-motor = Il componente che esegue il modello (ONNX Runtime) non è incluso in questa installazione. Reinstalla Orbisle.
mod-progresso = { $feito } di { $total }

## Doppioni, rapporto e rimossi

rep-titulo = Possibili doppioni
rep-sub = Pezzi con foto molto simili.
rep-comparando = Confronto delle foto…
rep-nenhuma = Nessun possibile doppione.
relp-titulo-padrao = Inventario: { $nome }
dlg-salvar-relatorio = Salva rapporto
relp-arquivo = { $nome } - inventario.html
dlg-pagina-html = Pagina HTML
relp-titulo = Rapporto della collezione
relp-sub = Una pagina da stampare o conservare, con foto e valori.
relp-abrir = Apri rapporto
relp-gerar = Crea rapporto
relp-campo-titulo = Titolo
relp-responsavel = Responsabile
relp-responsavel-ph = Il tuo nome (facoltativo)
relp-dica = Utile per l'assicurazione, per un inventario o perché la famiglia sappia cosa c'è.
relp-salvo = Rapporto salvato in { $caminho }.
rem-titulo = Rimossi
rem-sub = Pezzi tolti dalla collezione. Possono tornare.
rem-nenhum = Nessun pezzo rimosso.
rem-voltar = Riporta indietro

## Collezione di esempio (solo fuori dall'app, per controllare le schermate)

ex-brasil = Brasile
ex-prata = Argento
ex-leilao-sp = Asta a San Paolo
ex-feira = Mercatino dell'antiquariato
ex-pasta-cedulas = Album delle banconote
ex-leilao-online = Asta online
ex-loja = Negozio di numismatica
ex-olho-de-boi = Occhio di bue 60 réis
ex-cofre = Cassaforte
ex-notas-selo = Uno dei primi francobolli del Brasile, del 1843.
ex-real-direitos = 1 real Diritti umani
ex-aco-latao = Acciaio placcato ottone
ex-troco = Resto del panettiere
