# Orbisle: Texte der Bildschirme. Typen, Erhaltungsskalen, Links und Fehler der Engine stehen in colecao.ftl.

## Allgemein

de-a = { $min } bis { $max }
fechar = Schließen
escolher = Auswählen
salvar = Speichern
cancelar = Abbrechen
agora-nao = Nicht jetzt
pronto = Fertig

## Titelleiste und Fenster

tb-seguranca = Ihre Fotos verlassen den Computer nicht · nichts wird endgültig gelöscht
tb-trocar-colecao = Sammlung wechseln
tb-idioma = Sprache
tb-tema = Helles oder dunkles Design
win-minimizar = Minimieren
win-maximizar = Maximieren
win-fechar = Schließen

## Fehler der Engine, wie die Bildschirme sie zeigen

err-leitura = { $nome } konnte nicht gelesen werden ({ $mensagem }).
err-leitura-sem-nome = Die Datei konnte nicht gelesen werden ({ $mensagem }).
err-gravacao = { $nome } konnte nicht gespeichert werden: { $mensagem }. Nichts ist verloren: Die vorige Version ist noch da.
err-nao-e-colecao = Dieser Ordner enthält keine Orbisle-Sammlung. Wählen Sie den Ordner mit der Datei colecao.json oder legen Sie eine neue Sammlung an.
err-ja-existe = In diesem Ordner gibt es bereits eine Sammlung. Mit „Sammlung öffnen“ machen Sie dort weiter, wo Sie aufgehört haben.
err-danificada = Die Sammlungsdatei ist beschädigt ({ $mensagem }). Frühere Versionen liegen im Ordner „copias“ in der Sammlung: Wenden Sie sich an den Support, um eine davon zurückzuholen.
err-foto-invalida = Das Foto { $nome } ließ sich nicht öffnen ({ $mensagem }). Verwenden Sie JPEG, PNG oder WebP.
err-item-nao-encontrado = Dieses Stück ist nicht mehr in der Sammlung.
err-invalido = Prüfen Sie das Feld { $campo }: { $mensagem }.
err-reconhecimento = Die Fotoerkennung ist nicht verfügbar: { $mensagem }. Der Rest des Programms funktioniert wie gewohnt.

## Start

dlg-onde-guardar = Wo die Sammlung liegen soll
dlg-pasta-colecao = Ordner der Sammlung wählen
inicio-h1 = Ihre Sammlung geordnet, mit Fotos und Werten, auf Ihrem eigenen Computer
inicio-lead = Erfassen Sie Münzen, Banknoten, Briefmarken, Karten und Medaillen mit Fotos, Erhaltung und ihrem tatsächlichen Wert.
inicio-comecar = Neue Sammlung beginnen
inicio-nome = Name der Sammlung
inicio-nome-ph = Opas Münzen
inicio-pasta = Ordner
inicio-pasta-dica = Alles zur Sammlung bleibt in diesem Ordner: die Datei, die Fotos und die früheren Versionen.
inicio-moeda = Währung der Werte
inicio-criar = Sammlung anlegen
inicio-ja-tem = Haben Sie schon eine Sammlung?
inicio-ja-tem-d = Öffnen Sie den Ordner, in dem sie liegt, und machen Sie dort weiter, wo Sie aufgehört haben.
inicio-continuar = Weiter:
inicio-abrir = Sammlung öffnen
inicio-planilha = Steht alles in einer Tabelle? Legen Sie die Sammlung an und holen Sie die Stücke mit „Tabelle importieren“ herein.
promise-fotos-t = Ihre Fotos bleiben bei Ihnen
promise-fotos-d = Die Erkennung läuft auf dem Computer. Nichts geht ins Internet.
promise-perde-t = Nichts geht verloren
promise-perde-d = Das Originalfoto bleibt unverändert, jedes Speichern bewahrt das vorige und ein entferntes Stück kann zurückkommen.
promise-valor-t = Werte ohne Raten
promise-valor-d = Die Spanne ergibt sich aus den Verkäufen, die Sie notieren, nie aus einer erfundenen Liste. Sie ist kein Gutachten.
inicio-versao = Version { $versao }

## Sammlung

dlg-salvar-planilha = Tabelle speichern
dlg-planilha-csv = CSV-Tabelle
col-planilha-salva = Tabelle gespeichert unter { $caminho }. Sie lässt sich in Excel und Google Tabellen öffnen.
dlg-escolha-planilha = Tabelle wählen
col-importou =
    { $n ->
        [0] Kein Stück wurde in die Sammlung übernommen.
        [one] { $qtd } Stück wurde in die Sammlung übernommen.
       *[other] { $qtd } Stücke wurden in die Sammlung übernommen.
    }
col-eyebrow = Sammlung
col-repetidas = Doppelte
col-relatorio = Bericht
col-exportar = Tabelle exportieren
col-importar = Tabelle importieren
col-nova-peca = Neues Stück
met-itens = Einträge
met-pecas =
    { $n ->
        [one] { $qtd } Stück mit Doppelten
       *[other] { $qtd } Stücke mit Doppelten
    }
met-faixa = Geschätzter Wert
met-sem-referencia = { $qtd } ohne Preisreferenz
met-todas-referencia = Alle haben eine Preisreferenz
met-pago = Bezahlt insgesamt
met-pago-d = Summe der notierten Kaufpreise
met-completar = Noch zu ergänzen
met-completar-v = { $sem_foto } ohne Foto · { $sem_estado } ohne Erhaltung
met-completar-d = Mit Foto und Erhaltung wird die Spanne verlässlicher
col-buscar-ph = Nach Name, Land, Jahr, Katalog suchen…
col-buscar = In der Sammlung suchen
col-todos = Alle
col-removidos = Entfernt
col-nada = Nichts passt zu diesem Filter.
col-vazia = Die Sammlung ist noch leer.
col-nada-d = Ändern Sie die Suche oder wählen Sie einen anderen Typ.
col-vazia-d = Mit „Neues Stück“ erfassen Sie das erste.

## Ein Stück

ed-nome-antes-foto = geben Sie dem Stück vor dem Foto einen Namen (gern vorläufig, etwa „Münze aus dem Glas“)
ed-aviso-foto = { $nome }: { $aviso }
ed-peca = Stück
ed-sub = { $tipo } · Code { $codigo }
ed-sub-novo = Füllen Sie aus, was Sie wissen; der Rest kann später folgen.
ed-tirar = Aus der Sammlung entfernen
ed-descartar = Verwerfen
ed-tirar-foto = Dieses Foto entfernen
lado-frente = Vorderseite
lado-verso = Rückseite
lado-foto = Foto
ed-mais-fotos = Weitere Fotos
ed-fotos = Fotos hinzufügen
ed-recortar = Hintergrund der Fotos abschneiden
rec-titulo = Am Foto erkennen
rec-d = Schlägt den Typ des Stücks vor und zeigt ähnliche Stücke der Sammlung.
rec-parece = Sieht aus wie: { $tipo } ({ $pct })
rec-usar = Diesen Typ übernehmen
rec-incerta = Wenig sicher: Das Foto ist vielleicht dunkel, aus der Ferne aufgenommen oder zeigt andere Dinge daneben.
rec-possivel-repetida = mögliches Doppel
rec-nenhuma-parecida = Kein ähnliches Stück in der Sammlung.
rec-botao = Erkennen
ed-tipo = Typ
ed-nome = Name
ed-nome-ph = z. B. 5 Mark 1951
ed-pais = Land
ed-pais-ph = z. B. Deutschland
ed-ano = Jahr
ed-valor-facial = Nennwert
ed-valor-facial-ph = z. B. 5 Mark
ed-catalogo = Katalog
ed-serie = Serie
ed-serie-ph = z. B. Base Set
ed-material = Material
ed-material-ph = z. B. Silber, Bronze, Papier
ed-estado = Erhaltung
ed-estado-d = Wählen Sie, was dem Stück am nächsten kommt. Im Zweifel die niedrigere Stufe.
ed-compra = Kauf
ed-quantidade = Anzahl
ed-pagou = Bezahlt ({ $moeda })
ed-quantia-invalida = geben Sie nur die Zahl ein, etwa { $exemplo }
ed-guardada = Aufbewahrt in
ed-guardada-ph = Album 1, Seite 3
ed-quanto-vale = Was es wert ist
ed-quanto-vale-d = Notieren Sie Verkäufe und Angebote, die Sie finden: Die Spanne ergibt sich daraus.
ref-onde-ph = Wo gesehen (Auktion, Website, Laden)
ref-valor-ph = Wert
ref-estado = Erhaltung
ref-vendida = Verkauft
ref-anuncio = Angebot
ref-tirar = Referenz entfernen
ref-anotar = Gesehenen Preis notieren
faixa-com =
    Geschätzte Spanne aus { $n ->
        [one] { $qtd } Referenz
       *[other] { $qtd } Referenzen
    }
faixa-so-vendas = , nur abgeschlossene Verkäufe
faixa-mesmo-estado = , gleiche oder benachbarte Erhaltung
faixa-fim = .
faixa-poucas = Wenige Referenzen: Notieren Sie mindestens 3 Verkäufe für eine verlässliche Spanne.
faixa-nao-e-laudo = Kein Gutachten.
faixa-sem = Noch keine Referenzen. Suchen Sie auf den Seiten unten und notieren Sie, was Sie finden.
links-d = Die Links öffnen eine Suche mit Name, Land, Jahr und Katalognummer des Stücks. Tamberly steht in keiner Verbindung zu diesen Seiten.
ed-notas = Notizen
ed-notas-ph = Mängel, Geschichte des Stücks, woher es stammt
dlg-fotos-peca = Fotos des Stücks
dlg-fotos = Fotos

## Erkennung: das Modell laden

dlg-arquivo-modelo = Modelldatei wählen
dlg-modelo-onnx = ONNX-Modell
mod-titulo = Fotoerkennung
mod-sub = Laden Sie das Modell einmal herunter und nutzen Sie es offline.
mod-tenho-arquivo = Ich habe die Datei schon
mod-baixar = { $tamanho } herunterladen
mod-d = Die Erkennung nutzt ein Modell für maschinelles Sehen ({ $nome }, Lizenz { $licenca }), das auf Ihrem Computer bleibt. Ihre Fotos werden nirgendwohin gesendet: Heruntergeladen wird nur das Modell.
mod-faz = Schlägt anhand des ersten Fotos den Typ des Stücks vor (bei Karten auch die Reihe) und zeigt ähnliche Stücke und mögliche Doppelte.
mod-nao-faz = Es bestimmt weder das genaue Stück noch seinen Wert: Das bleibt Ihre Sache.
mod-sem-motor = Die Komponente, die das Modell ausführt (ONNX Runtime), fehlt in dieser Installation. Bitte installieren Sie Orbisle neu.
mod-progresso = { $feito } von { $total }

## Doppelte, Bericht und entfernte Stücke

rep-titulo = Mögliche Doppelte
rep-sub = Stücke mit sehr ähnlichen Fotos.
rep-comparando = Fotos werden verglichen…
rep-nenhuma = Keine möglichen Doppelten.
relp-titulo-padrao = Inventar: { $nome }
dlg-salvar-relatorio = Bericht speichern
relp-arquivo = { $nome } - Inventar.html
dlg-pagina-html = HTML-Seite
relp-titulo = Bericht zur Sammlung
relp-sub = Eine Seite zum Drucken oder Aufbewahren, mit Fotos und Werten.
relp-abrir = Bericht öffnen
relp-gerar = Bericht erstellen
relp-campo-titulo = Titel
relp-responsavel = Verantwortlich
relp-responsavel-ph = Ihr Name (freiwillig)
relp-dica = Nützlich für die Versicherung, eine Bestandsaufnahme oder damit die Familie weiß, was da ist.
relp-salvo = Bericht gespeichert unter { $caminho }.
rem-titulo = Entfernt
rem-sub = Aus der Sammlung genommene Stücke. Sie können zurückkommen.
rem-nenhum = Keine entfernten Stücke.
rem-voltar = Zurückholen

## Beispielsammlung (nur außerhalb des Programms, zum Prüfen der Bildschirme)

ex-brasil = Brasilien
ex-prata = Silber
ex-leilao-sp = Auktion in São Paulo
ex-feira = Antikmarkt
ex-pasta-cedulas = Banknotenalbum
ex-leilao-online = Online-Auktion
ex-loja = Münzhandlung
ex-olho-de-boi = Ochsenauge 60 Réis
ex-cofre = Tresor
ex-notas-selo = Eine der ersten Briefmarken Brasiliens, von 1843.
ex-real-direitos = 1 Real Menschenrechte
ex-aco-latao = Stahl mit Messingauflage
ex-troco = Wechselgeld vom Bäcker
