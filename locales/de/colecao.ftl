# Orbisle: Texte der Engine (Fehler, Erhaltungsskalen, Bericht).
# Die Oberfläche liest diese Datei ebenfalls; Texte, die nur die Oberfläche braucht, stehen in colecao-telas.ftl.

## Fehler

erro-leitura = { $caminho } konnte nicht gelesen werden: { $mensagem }
erro-gravacao = { $caminho } konnte nicht geschrieben werden: { $mensagem }
erro-nao-e-colecao = { $caminho } enthält keine Orbisle-Sammlung
erro-ja-existe = in { $caminho } gibt es bereits eine Sammlung
erro-danificada = die Sammlungsdatei in { $caminho } ist beschädigt ({ $mensagem }); die früheren Kopien liegen im Ordner copias
erro-foto-invalida = das Foto { $caminho } ließ sich nicht öffnen: { $mensagem }
erro-item-nao-encontrado = in der Sammlung gibt es keinen Eintrag { $id }
erro-invalido = { $campo }: { $mensagem }
erro-reconhecimento = Fotoerkennung nicht verfügbar: { $mensagem }

## Feldnamen (erscheinen in Fehlermeldungen)

campo-titulo = Name
campo-quantidade = Anzahl
campo-estado = Erhaltung
campo-compra = bezahlter Preis
campo-referencias = Preisreferenzen
campo-fotos = Fotos
campo-tipo = Art
campo-planilha = Tabelle
campo-linha = Zeile { $n }

## Was an einem Feld falsch ist

inv-titulo = geben Sie dem Stück einen Namen (z. B. 5 Mark 1951)
inv-quantidade = die Anzahl ist mindestens 1
inv-estado = Erhaltungsgrad außerhalb der Skala dieser Art
inv-pago-negativo = der bezahlte Preis darf nicht negativ sein
inv-moeda = verwenden Sie den dreistelligen Währungscode (BRL, USD, EUR)
inv-referencia-valor = der Betrag einer Referenz muss größer als null sein
inv-referencia-data = das Datum der Referenz hat das Format JJJJ-MM-TT
inv-referencia-url = die Adresse der Referenz beginnt mit https://
msg-tipo-invalido = verwenden Sie moeda, cedula, selo, carta, medalha oder outro

## Meldungen der Engine

msg-foto-nao-encontrada = Foto nicht in der Sammlung gefunden
msg-item-sem-foto = der Eintrag hat noch kein Foto
msg-foto-fora = Foto außerhalb der Sammlung: { $arquivo }
msg-foto-grande-demais = Datei zu groß (mehr als 80 MB)
msg-foto-formato-desconhecido = Format nicht erkannt (JPEG, PNG oder WebP verwenden)
msg-foto-formato-nao-suportado = Format nicht unterstützt (JPEG, PNG oder WebP verwenden)
msg-gravado-nao-confere = die geschriebene Datei stimmt nicht mit dem Original überein (Problem mit dem Datenträger?)
msg-versao-mais-nova = Sammlung wurde von einer neueren Version von Orbisle gespeichert; bitte aktualisieren Sie die App
msg-planilha-sem-titulo = die Spalte title (oder name) fehlt
msg-onnx-ausente = ONNX Runtime wurde in { $caminho } nicht gefunden
msg-onnx-falhou = ONNX Runtime konnte nicht geladen werden: { $mensagem }
msg-modelo-nao-baixado = das Modell wurde noch nicht heruntergeladen
msg-modelo-sem-entrada = das Modell hat keinen Eingang
msg-modelo-sem-vetor = das Modell hat nicht den erwarteten Vektor geliefert
msg-modelo-criar-pasta = { $caminho } konnte nicht angelegt werden ({ $mensagem })
msg-modelo-baixar = das Modell konnte nicht heruntergeladen werden ({ $mensagem }). Prüfen Sie die Internetverbindung und versuchen Sie es erneut.
msg-modelo-parou = der Download ist mittendrin abgebrochen ({ $mensagem }). Versuchen Sie es erneut.
msg-modelo-gravar = in { $caminho } konnte nicht geschrieben werden ({ $mensagem }). Ist der Datenträger voll?
msg-modelo-diferente = die Datei kam anders an als erwartet und wurde verworfen. Versuchen Sie es erneut.
msg-modelo-nao-confere = { $caminho } ist nicht die Modelldatei (Größe oder SHA-256 stimmen nicht überein).
msg-nenhuma-aberta = keine Sammlung geöffnet
msg-nao-encontrado = nicht gefunden: { $caminho }
msg-nao-e-relatorio = kein Bericht: { $caminho }
msg-endereco-nao-permitido = Adresse nicht zulässig
msg-destino-da-colecao = die Datei gehört zur Sammlung und kann nicht ersetzt werden; wählen Sie einen anderen Ort
colecao-padrao = Meine Sammlung

## Hinweise zum Foto

aviso-foto-escura = Foto zu dunkel: in der Nähe eines Fensters fotografieren, ohne Blitz
aviso-foto-clara = Foto zu hell: der Glanz überstrahlt die Details
aviso-foto-borrada = Foto unscharf: Handy abstützen und zum Scharfstellen auf das Stück tippen
aviso-foto-pequena = Foto zu klein: Details wie Jahreszahl und Münzzeichen sind womöglich nicht zu erkennen

## Arten von Sammelstücken

tipo-moeda = Münze
tipo-cedula = Banknote
tipo-selo = Briefmarke
tipo-carta = Karte oder Sammelbild
tipo-medalha = Medaille oder Jeton
tipo-outro = Sonstiges

## Kartenspiele, die die Erkennung vorschlägt

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = Sportkarten
linha-figurinha = Album-Sammelbild

## Suchlinks

link-catalogo = bestimmen und im Katalog nachsehen
link-vendidas = abgeschlossene Verkäufe (tatsächlich gezahlter Preis)
link-anuncios = Angebote in Brasilien (verlangter Preis)
link-imagens = mit Fotos anderer Stücke vergleichen
site-google-imagens = Google Bilder

## Erhaltungsskalen: Kürzel, Name und worauf zu achten ist. Jedes Land hat seine eigenen Kürzel.

grau-moedas-ut-sigla = g.e.
grau-moedas-ut-nome = Gut erhalten
grau-moedas-ut-desc = Stark abgenutzt: das Motiv ist nur noch im Umriss zu sehen, die Umschrift kann unvollständig sein, die Jahreszahl ist noch lesbar.
grau-moedas-r-sigla = s.g.e.
grau-moedas-r-nome = Sehr gut erhalten
grau-moedas-r-desc = Motiv und Umschrift lesbar, aber die feinen Details sind verschwunden; der Rand kann abgenutzt sein.
grau-moedas-bc-sigla = s
grau-moedas-bc-nome = Schön
grau-moedas-bc-desc = Gleichmäßige, sichtbare Abnutzung am ganzen Stück; die Hauptdetails sind zu sehen, die feinen nicht.
grau-moedas-mbc-sigla = ss
grau-moedas-mbc-nome = Sehr schön
grau-moedas-mbc-desc = Leichte Abnutzung an den höchsten Stellen (Haare, Blätter, Gesicht); fast alle Details sichtbar.
grau-moedas-sob-sigla = vz
grau-moedas-sob-nome = Vorzüglich
grau-moedas-sob-desc = Nur eine Spur von Abnutzung an den höchsten Stellen; ein Teil des Prägeglanzes ist noch zu sehen.
grau-moedas-fc-sigla = st
grau-moedas-fc-nome = Stempelglanz
grau-moedas-fc-desc = Keine Umlaufspuren; kann Kontaktspuren aus dem Bankbeutel haben, aber der Glanz ist original.

grau-cedulas-ut-sigla = V
grau-cedulas-ut-nome = Sehr stark gebraucht
grau-cedulas-ut-desc = Stark abgegriffen: Risse, Flecken, fehlende Ecken oder geklebte Stellen.
grau-cedulas-bc-sigla = IV
grau-cedulas-bc-nome = Stark gebraucht
grau-cedulas-bc-desc = Viele Knicke und weiches Papier, Schmutz und abgerundete Ecken, aber vollständig.
grau-cedulas-mbc-sigla = III
grau-cedulas-mbc-nome = Gebraucht
grau-cedulas-mbc-desc = Umlaufspuren: mehrere sichtbare Knicke, Papier noch fest, keine großen Risse.
grau-cedulas-sob-sigla = II
grau-cedulas-sob-nome = Leicht gebraucht
grau-cedulas-sob-desc = Bis zu drei leichte Knicke, Papier fest und sauber, kräftige Farben.
grau-cedulas-fe-sigla = I
grau-cedulas-fe-nome = Kassenfrisch
grau-cedulas-fe-desc = Nie im Umlauf gewesen: keine Knicke, spitze Ecken, Papier mit der ursprünglichen Festigkeit.

grau-selos-danificado-sigla = def.
grau-selos-danificado-nome = Mit Mängeln
grau-selos-danificado-desc = Riss, fehlender Zahn, Fleck, dünne Stelle auf der Rückseite oder ein Stempel, der das Markenbild verdirbt.
grau-selos-usado-sigla = ⊙
grau-selos-usado-nome = Gestempelt
grau-selos-usado-desc = Ist postalisch gelaufen: trägt einen Stempel. Mehr wert mit einem leichten, lesbaren Stempel abseits des Gesichts im Markenbild.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = Ungebraucht ohne Gummi
grau-selos-sem-goma-desc = Nicht verwendet, aber die Gummierung der Rückseite fehlt oder war nie vorhanden.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = Ungebraucht mit Falz
grau-selos-com-charneira-desc = Nicht verwendet, mit Originalgummi, aber mit Falzspur (vom kleinen Klebefalz, mit dem sie ins Album kam).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = Postfrisch
grau-selos-perfeito-desc = Originalgummi unberührt, keine Falzspur, Zähnung vollständig und gut zentriert.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = Schlecht
grau-cartas-ruim-desc = Knicke, Risse, Wasserflecken, Beschriftung oder fehlende Teile.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = Stark bespielt
grau-cartas-jogada-desc = Kanten und Ecken deutlich abgenutzt, Kratzer und vielleicht ein leichter Knick.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = Leicht bespielt
grau-cartas-leve-desc = Geringe Abnutzung an Kanten und Ecken, keine Knicke.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = Fast neuwertig
grau-cartas-quase-desc = Nur minimale Mängel aus der Nähe betrachtet; gute Zentrierung.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = Neuwertig
grau-cartas-nova-desc = Frisch aus dem Booster: perfekte Ecken, keine Kratzer, gut zentriert. Offizielle Noten 9–10 vergibt nur ein Grading-Unternehmen.

grau-outros-ruim-sigla = schl.
grau-outros-ruim-nome = Schlecht
grau-outros-ruim-desc = Beschädigt oder unvollständig.
grau-outros-usada-sigla = geb.
grau-outros-usada-nome = Gebraucht
grau-outros-usada-desc = Sichtbare Gebrauchsspuren, vollständig.
grau-outros-boa-sigla = gut
grau-outros-boa-nome = Gut
grau-outros-boa-desc = Wenig benutzt, keine erkennbaren Mängel.
grau-outros-nova-sigla = neuw.
grau-outros-nova-nome = Wie neu
grau-outros-nova-desc = Keine Gebrauchsspuren.

## Bericht (HTML)

rel-sub = Sammlung „{ $nome }“ · { $data }
rel-itens-pecas = { $qtd_itens } { $itens ->
    [one] Eintrag
   *[other] Einträge
} · { $qtd_pecas } { $pecas ->
    [one] Stück
   *[other] Stück
}
rel-pago = Bezahlt: { $valor }
rel-faixa = Geschätzte Spanne: { $min } bis { $max } (Median { $med })
rel-sem-referencia = { $qtd } ohne Preisreferenz
rel-col-foto = Foto
rel-col-peca = Stück
rel-col-estado = Erhaltung
rel-col-qtd = Anz.
rel-col-pago = Bezahlt
rel-col-faixa = Geschätzte Spanne
rel-col-onde = Aufbewahrungsort
rel-de-a = { $min } bis { $max }
rel-referencias = { $n ->
    [one] 1 Referenz
   *[other] { $qtd } Referenzen
}
rel-poucas = , wenige
rel-aviso = Die geschätzte Spanne berechnet Orbisle aus den Preisreferenzen, die zu jedem Stück notiert wurden (Verkäufe und Angebote). Sie ist kein Gutachten, keine amtliche Bewertung und kein Kaufangebot; der tatsächliche Preis hängt vom Käufer ab, von der Erhaltung, die man in der Hand prüft, und von der Echtheit.
