# Orbisle: testi del motore (errori, scale di conservazione, resoconto).
# Anche le schermate leggono questo file; i testi usati solo dalle schermate si trovano in colecao-telas.ftl.

## Errori

erro-leitura = impossibile leggere { $caminho }: { $mensagem }
erro-gravacao = impossibile scrivere { $caminho }: { $mensagem }
erro-nao-e-colecao = { $caminho } non contiene una collezione di Orbisle
erro-ja-existe = esiste già una collezione in { $caminho }
erro-danificada = il file della collezione in { $caminho } è danneggiato ({ $mensagem }); le copie precedenti si trovano nella cartella copias
erro-foto-invalida = la foto { $caminho } non si è aperta: { $mensagem }
erro-item-nao-encontrado = la voce { $id } non esiste nella collezione
erro-invalido = { $campo }: { $mensagem }
erro-reconhecimento = riconoscimento da foto non disponibile: { $mensagem }

## Nomi dei campi (compaiono negli errori)

campo-titulo = nome
campo-quantidade = quantità
campo-estado = stato di conservazione
campo-compra = prezzo pagato
campo-referencias = riferimenti di prezzo
campo-fotos = foto
campo-tipo = tipo
campo-planilha = foglio di calcolo
campo-linha = riga { $n }

## Che cosa non va in un campo

inv-titulo = dai un nome al pezzo (es.: 500 lire 1958)
inv-quantidade = la quantità è almeno 1
inv-estado = stato di conservazione fuori dalla scala di questo tipo
inv-pago-negativo = il prezzo pagato non può essere negativo
inv-moeda = usa il codice valuta di 3 lettere (BRL, USD, EUR)
inv-referencia-valor = l’importo di un riferimento deve essere maggiore di zero
inv-referencia-data = la data del riferimento va nel formato AAAA-MM-GG
inv-referencia-url = l’indirizzo del riferimento inizia con https://
msg-tipo-invalido = usa moeda, cedula, selo, carta, medalha o outro

## Messaggi del motore

msg-foto-nao-encontrada = foto non trovata nella collezione
msg-item-sem-foto = la voce non ha ancora una foto
msg-foto-fora = foto fuori dalla collezione: { $arquivo }
msg-foto-grande-demais = file troppo grande (oltre 80 MB)
msg-foto-formato-desconhecido = formato non riconosciuto (usa JPEG, PNG o WebP)
msg-foto-formato-nao-suportado = formato non supportato (usa JPEG, PNG o WebP)
msg-gravado-nao-confere = il file scritto non corrisponde all’originale (problema del disco?)
msg-versao-mais-nova = collezione salvata da una versione più recente di Orbisle; aggiorna l’app
msg-planilha-sem-titulo = manca la colonna title (o name)
msg-onnx-ausente = ONNX Runtime non trovato in { $caminho }
msg-onnx-falhou = impossibile caricare ONNX Runtime: { $mensagem }
msg-modelo-nao-baixado = il modello non è ancora stato scaricato
msg-modelo-sem-entrada = il modello non ha un ingresso
msg-modelo-sem-vetor = il modello non ha restituito il vettore atteso
msg-modelo-criar-pasta = impossibile creare { $caminho } ({ $mensagem })
msg-modelo-baixar = impossibile scaricare il modello ({ $mensagem }). Controlla la connessione a Internet e riprova.
msg-modelo-parou = il download si è interrotto a metà ({ $mensagem }). Riprova.
msg-modelo-gravar = impossibile scrivere in { $caminho } ({ $mensagem }). Manca spazio sul disco?
msg-modelo-diferente = il file è arrivato diverso da quello atteso ed è stato scartato. Riprova.
msg-modelo-nao-confere = { $caminho } non è il file del modello (la dimensione o lo SHA-256 non corrisponde).
msg-nenhuma-aberta = nessuna collezione aperta
msg-nao-encontrado = non trovato: { $caminho }
msg-nao-e-relatorio = non è un resoconto: { $caminho }
msg-endereco-nao-permitido = indirizzo non consentito
msg-destino-da-colecao = il file fa parte della collezione e non può essere sostituito; scegli un’altra posizione
colecao-padrao = La mia collezione

## Avvisi sulla foto

aviso-foto-escura = foto scura: fotografa vicino a una finestra, senza flash
aviso-foto-clara = foto troppo chiara: i riflessi cancellano i dettagli
aviso-foto-borrada = foto poco nitida: appoggia il telefono e tocca il pezzo per mettere a fuoco
aviso-foto-pequena = foto piccola: dettagli come la data e il segno di zecca potrebbero non vedersi

## Tipi di pezzo

tipo-moeda = Moneta
tipo-cedula = Banconota
tipo-selo = Francobollo
tipo-carta = Carta o figurina
tipo-medalha = Medaglia o gettone
tipo-outro = Altro

## Linee di carte suggerite dal riconoscimento

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = carte sportive
linha-figurinha = figurina da album

## Link di ricerca

link-catalogo = identificare e consultare il catalogo
link-vendidas = vendite concluse (prezzo davvero pagato)
link-anuncios = annunci in Brasile (prezzo richiesto)
link-imagens = confrontare con foto di altri pezzi
site-google-imagens = Google Immagini

## Scale di conservazione: sigla, nome e cosa osservare. Ogni paese usa le proprie sigle.

grau-moedas-ut-sigla = D
grau-moedas-ut-nome = Discreto
grau-moedas-ut-desc = Molto consumata: il disegno si vede solo nel contorno, la legenda può essere incompleta, la data si legge ancora.
grau-moedas-r-sigla = B
grau-moedas-r-nome = Bello
grau-moedas-r-desc = Disegno e legenda leggibili, ma i dettagli fini sono spariti; il bordo può essere consumato.
grau-moedas-bc-sigla = MB
grau-moedas-bc-nome = Molto bello
grau-moedas-bc-desc = Usura uniforme e visibile su tutto il pezzo; i dettagli principali si vedono, quelli fini no.
grau-moedas-mbc-sigla = BB
grau-moedas-mbc-nome = Bellissimo
grau-moedas-mbc-desc = Lieve usura sui punti alti (capelli, foglie, volto); quasi tutti i dettagli visibili.
grau-moedas-sob-sigla = SPL
grau-moedas-sob-nome = Splendido
grau-moedas-sob-desc = Solo una traccia di usura sui punti più alti; si vede ancora parte del lustro di conio.
grau-moedas-fc-sigla = FDC
grau-moedas-fc-nome = Fior di conio
grau-moedas-fc-desc = Nessuna usura da circolazione; può avere segni di contatto del sacchetto della banca, ma il lustro è originale.

grau-cedulas-ut-sigla = B
grau-cedulas-ut-nome = Bello
grau-cedulas-ut-desc = Molto maneggiata: strappi, macchie, angoli mancanti o parti incollate.
grau-cedulas-bc-sigla = MB
grau-cedulas-bc-nome = Molto bello
grau-cedulas-bc-desc = Molte pieghe e carta molle, sporco e angoli arrotondati, ma integra.
grau-cedulas-mbc-sigla = BB
grau-cedulas-mbc-nome = Bellissimo
grau-cedulas-mbc-desc = Ha circolato: diverse pieghe visibili, carta ancora rigida, nessuno strappo grande.
grau-cedulas-sob-sigla = SPL
grau-cedulas-sob-nome = Splendido
grau-cedulas-sob-desc = Fino a tre pieghe leggere, carta rigida e pulita, colori vivi.
grau-cedulas-fe-sigla = FDS
grau-cedulas-fe-nome = Fior di stampa
grau-cedulas-fe-desc = Mai circolata: nessuna piega, angoli appuntiti, carta con la rigidità originale.

grau-selos-danificado-sigla = dif.
grau-selos-danificado-nome = Difettoso
grau-selos-danificado-desc = Strappo, dente mancante, macchia, assottigliamento sul retro o annullo che rovina il disegno.
grau-selos-usado-sigla = us.
grau-selos-usado-nome = Usato (annullato)
grau-selos-usado-desc = È passato per la posta: ha un annullo. Vale di più con un annullo leggero, leggibile e lontano dal volto del disegno.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = Nuovo senza gomma
grau-selos-sem-goma-desc = Non è stato usato, ma la gomma del retro è andata via o non c’è mai stata.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = Nuovo con linguella
grau-selos-com-charneira-desc = Non è stato usato e ha la gomma originale, ma con traccia di linguella (la piccola striscia di carta per fissarlo all’album).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = Nuovo integro
grau-selos-perfeito-desc = Gomma originale intatta, senza traccia di linguella, dentellatura completa e ben centrato.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = Rovinata
grau-cartas-ruim-desc = Pieghe, strappi, macchie d’acqua, scritte o parti mancanti.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = Molto giocata
grau-cartas-jogada-desc = Bordi e angoli molto consumati, graffi e forse una piega leggera.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = Poco giocata
grau-cartas-leve-desc = Lieve usura su bordi e angoli, nessuna piega.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = Quasi nuova
grau-cartas-quase-desc = Solo imperfezioni minime guardando da vicino; buona centratura.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = Nuova
grau-cartas-nova-desc = Appena uscita dalla bustina: angoli perfetti, nessun graffio, ben centrata. I voti ufficiali 9–10 li dà solo una società di gradazione.

grau-outros-ruim-sigla = R
grau-outros-ruim-nome = Rovinato
grau-outros-ruim-desc = Danneggiato o incompleto.
grau-outros-usada-sigla = U
grau-outros-usada-nome = Usato
grau-outros-usada-desc = Segni d’uso visibili, integro.
grau-outros-boa-sigla = B
grau-outros-boa-nome = Buono
grau-outros-boa-desc = Poco usato, senza difetti evidenti.
grau-outros-nova-sigla = CN
grau-outros-nova-nome = Come nuovo
grau-outros-nova-desc = Nessun segno d’uso.

## Resoconto (HTML)

rel-sub = Collezione «{ $nome }» · { $data }
rel-itens-pecas = { $qtd_itens } { $itens ->
    [one] voce
    [many] di voci
   *[other] voci
} · { $qtd_pecas } { $pecas ->
    [one] pezzo
    [many] di pezzi
   *[other] pezzi
}
rel-pago = Pagato: { $valor }
rel-faixa = Forchetta stimata: da { $min } a { $max } (mediana { $med })
rel-sem-referencia = { $qtd } senza riferimento di prezzo
rel-col-foto = Foto
rel-col-peca = Pezzo
rel-col-estado = Conservazione
rel-col-qtd = Q.tà
rel-col-pago = Pagato
rel-col-faixa = Forchetta stimata
rel-col-onde = Dove si trova
rel-de-a = da { $min } a { $max }
rel-referencias = { $n ->
    [one] 1 riferimento
    [many] { $qtd } di riferimenti
   *[other] { $qtd } riferimenti
}
rel-poucas = , pochi
rel-aviso = La forchetta stimata è calcolata da Orbisle a partire dai riferimenti di prezzo annotati per ogni pezzo (vendite e annunci). Non è una perizia, una stima ufficiale né un’offerta d’acquisto; il prezzo reale dipende dall’acquirente, dallo stato verificato dal vivo e dall’autenticità.
