# Orbisle : textes des écrans. Types, échelles d'état, liens et erreurs du moteur sont dans colecao.ftl.

## Communs

de-a = { $min } à { $max }
fechar = Fermer
escolher = Choisir
salvar = Enregistrer
cancelar = Annuler
agora-nao = Pas maintenant
pronto = Terminé

## Barre de titre et fenêtre

tb-seguranca = Vos photos ne quittent pas l'ordinateur · rien n'est effacé pour de bon
tb-trocar-colecao = Changer de collection
tb-idioma = Langue
tb-tema = Thème clair ou sombre
win-minimizar = Réduire
win-maximizar = Agrandir
win-fechar = Fermer

## Erreurs du moteur, telles que les écrans les affichent

err-leitura = Impossible de lire { $nome } ({ $mensagem }).
err-leitura-sem-nome = Impossible de lire le fichier ({ $mensagem }).
err-gravacao = Impossible d'enregistrer { $nome } : { $mensagem }. Rien n'est perdu : la version précédente est toujours là.
err-nao-e-colecao = Ce dossier ne contient pas de collection Orbisle. Choisissez le dossier qui contient le fichier colecao.json, ou créez une nouvelle collection.
err-ja-existe = Ce dossier contient déjà une collection. Utilisez « Ouvrir une collection » pour reprendre là où vous en étiez.
err-danificada = Le fichier de la collection est endommagé ({ $mensagem }). Les versions précédentes sont dans le dossier « copias », à l'intérieur de la collection : contactez l'assistance pour en récupérer une.
err-foto-invalida = La photo { $nome } n'a pas pu être ouverte ({ $mensagem }). Utilisez JPEG, PNG ou WebP.
err-item-nao-encontrado = Cet objet ne fait plus partie de la collection.
err-invalido = Vérifiez le champ { $campo } : { $mensagem }.
err-reconhecimento = La reconnaissance par photo n'est pas disponible : { $mensagem }. Le reste de l'application fonctionne normalement.

## Accueil

dlg-onde-guardar = Où ranger la collection
dlg-pasta-colecao = Choisissez le dossier de la collection
inicio-h1 = Votre collection en ordre, avec photos et valeurs, sur votre ordinateur
inicio-lead = Cataloguez pièces, billets, timbres, cartes et médailles avec photos, état de conservation et leur vraie valeur.
inicio-comecar = Commencer une nouvelle collection
inicio-nome = Nom de la collection
inicio-nome-ph = Les pièces de grand-père
inicio-pasta = Dossier
inicio-pasta-dica = Tout ce qui concerne la collection reste dans ce dossier : le fichier, les photos et les versions précédentes.
inicio-moeda = Devise des valeurs
inicio-criar = Créer la collection
inicio-ja-tem = Vous avez déjà une collection ?
inicio-ja-tem-d = Ouvrez le dossier où elle est rangée et reprenez là où vous en étiez.
inicio-continuar = Continuer :
inicio-abrir = Ouvrir une collection
inicio-planilha = Tout est dans un tableur ? Créez la collection, puis utilisez « Importer un tableur » pour y ajouter les objets.
promise-fotos-t = Vos photos restent chez vous
promise-fotos-d = La reconnaissance fonctionne sur l'ordinateur. Rien ne part sur internet.
promise-perde-t = Rien ne se perd
promise-perde-d = La photo d'origine ne change pas, chaque enregistrement garde le précédent et un objet retiré peut revenir.
promise-valor-t = Des valeurs sans approximation
promise-valor-d = La fourchette vient des ventes que vous notez, jamais d'une cote inventée. Ce n'est pas une expertise.
inicio-versao = version { $versao }

## Collection

dlg-salvar-planilha = Enregistrer le tableur
dlg-planilha-csv = Tableur CSV
col-planilha-salva = Tableur enregistré dans { $caminho }. Il s'ouvre dans Excel et Google Sheets.
dlg-escolha-planilha = Choisissez le tableur
col-importou =
    { $n ->
        [0] Aucun objet n'a été ajouté à la collection.
        [one] { $qtd } objet a été ajouté à la collection.
       *[other] { $qtd } objets ont été ajoutés à la collection.
    }
col-eyebrow = Collection
col-repetidas = Doublons
col-relatorio = Rapport
col-exportar = Exporter un tableur
col-importar = Importer un tableur
col-nova-peca = Nouvel objet
met-itens = Objets
met-pecas =
    { $n ->
        [one] { $qtd } pièce en comptant les doublons
       *[other] { $qtd } pièces en comptant les doublons
    }
met-faixa = Valeur estimée
met-sem-referencia = { $qtd } sans référence de prix
met-todas-referencia = Tous ont une référence de prix
met-pago = Total payé
met-pago-d = Somme de ce que vous avez noté à l'achat
met-completar = À compléter
met-completar-v = { $sem_foto } sans photo · { $sem_estado } sans état
met-completar-d = Avec photo et état, la fourchette est plus fiable
col-buscar-ph = Rechercher par nom, pays, année, catalogue…
col-buscar = Rechercher dans la collection
col-todos = Tous
col-removidos = Retirés
col-nada = Rien ne correspond à ce filtre.
col-vazia = La collection est encore vide.
col-nada-d = Modifiez la recherche ou choisissez un autre type.
col-vazia-d = Utilisez « Nouvel objet » pour ajouter le premier.

## Un objet

ed-nome-antes-foto = donnez un nom à l'objet avant la photo (provisoire si besoin, comme « pièce du bocal »)
ed-aviso-foto = { $nome } : { $aviso }
ed-peca = Objet
ed-sub = { $tipo } · code { $codigo }
ed-sub-novo = Remplissez ce que vous savez ; vous pourrez compléter plus tard.
ed-tirar = Retirer de la collection
ed-descartar = Abandonner
ed-tirar-foto = Retirer cette photo
lado-frente = avers
lado-verso = revers
lado-foto = photo
ed-mais-fotos = Plus de photos
ed-fotos = Ajouter des photos
ed-recortar = Détourer le fond des photos
rec-titulo = Reconnaître d'après la photo
rec-d = Propose le type de l'objet et montre les objets semblables de la collection.
rec-parece = Ressemble à : { $tipo } ({ $pct })
rec-usar = Utiliser ce type
rec-incerta = Peu de certitude : la photo est peut-être sombre, prise de loin ou avec d'autres objets autour.
rec-possivel-repetida = doublon possible
rec-nenhuma-parecida = Aucun objet semblable dans la collection.
rec-botao = Reconnaître
ed-tipo = Type
ed-nome = Nom
ed-nome-ph = Ex. : 5 francs 1960
ed-pais = Pays
ed-pais-ph = Ex. : France
ed-ano = Année
ed-valor-facial = Valeur faciale
ed-valor-facial-ph = Ex. : 5 francs
ed-catalogo = Catalogue
ed-serie = Série
ed-serie-ph = Ex. : Set de base
ed-material = Matière
ed-material-ph = Ex. : argent, bronze, papier
ed-estado = État de conservation
ed-estado-d = Choisissez celui qui ressemble le plus à l'objet. En cas de doute, prenez le plus bas.
ed-compra = Achat
ed-quantidade = Quantité
ed-pagou = Prix payé ({ $moeda })
ed-quantia-invalida = écrivez seulement le nombre, comme { $exemplo }
ed-guardada = Où il est rangé
ed-guardada-ph = Album 1, page 3
ed-quanto-vale = Ce qu'il vaut
ed-quanto-vale-d = Notez les ventes et les annonces que vous trouvez : la fourchette en découle.
ref-onde-ph = Où vous l'avez vu (vente aux enchères, site, boutique)
ref-valor-ph = Valeur
ref-estado = État
ref-vendida = Vendu
ref-anuncio = Annonce
ref-tirar = Retirer la référence
ref-anotar = Noter un prix vu
faixa-com =
    Fourchette estimée avec { $n ->
        [one] { $qtd } référence
       *[other] { $qtd } références
    }
faixa-so-vendas = , ventes conclues uniquement
faixa-mesmo-estado = , état identique ou voisin
faixa-fim = .
faixa-poucas = Peu de références : notez au moins 3 ventes pour une fourchette fiable.
faixa-nao-e-laudo = Ce n'est pas une expertise.
faixa-sem = Pas encore de références. Cherchez sur les sites ci-dessous et notez ce que vous trouvez.
links-d = Les liens lancent une recherche avec le nom, le pays, l'année et le numéro de catalogue de l'objet. Tamberly n'a aucun lien avec ces sites.
ed-notas = Notes
ed-notas-ph = Défauts, histoire de l'objet, sa provenance
dlg-fotos-peca = Photos de l'objet
dlg-fotos = Photos

## Reconnaissance : télécharger le modèle

dlg-arquivo-modelo = Choisissez le fichier du modèle
dlg-modelo-onnx = Modèle ONNX
mod-titulo = Reconnaissance par photo
mod-sub = Téléchargez le modèle une fois et utilisez-le hors ligne.
mod-tenho-arquivo = J'ai déjà le fichier
mod-baixar = Télécharger { $tamanho }
mod-d = La reconnaissance utilise un modèle de vision par ordinateur ({ $nome }, licence { $licenca }) qui reste sur votre ordinateur. Vos photos ne sont envoyées nulle part : seul le modèle est téléchargé.
mod-faz = Propose le type de l'objet (et la gamme, pour les cartes) d'après sa première photo, et montre les objets semblables et les doublons possibles.
mod-nao-faz = Il n'identifie pas l'objet exact et ne dit pas ce qu'il vaut : cette partie reste la vôtre.
mod-sem-motor = Le composant qui exécute le modèle (ONNX Runtime) n'est pas fourni avec cette installation. Réinstallez Orbisle.
mod-progresso = { $feito } sur { $total }

## Doublons, rapport et objets retirés

rep-titulo = Doublons possibles
rep-sub = Objets dont les photos se ressemblent beaucoup.
rep-comparando = Comparaison des photos…
rep-nenhuma = Aucun doublon possible.
relp-titulo-padrao = Inventaire : { $nome }
dlg-salvar-relatorio = Enregistrer le rapport
relp-arquivo = { $nome } - inventaire.html
dlg-pagina-html = Page HTML
relp-titulo = Rapport de la collection
relp-sub = Une page à imprimer ou à conserver, avec photos et valeurs.
relp-abrir = Ouvrir le rapport
relp-gerar = Créer le rapport
relp-campo-titulo = Titre
relp-responsavel = Responsable
relp-responsavel-ph = Votre nom (facultatif)
relp-dica = Utile pour l'assurance, un inventaire ou pour que la famille sache ce qu'il y a.
relp-salvo = Rapport enregistré dans { $caminho }.
rem-titulo = Objets retirés
rem-sub = Objets retirés de la collection. Ils peuvent revenir.
rem-nenhum = Aucun objet retiré.
rem-voltar = Remettre

## Collection d'exemple (hors de l'application seulement, pour vérifier les écrans)

ex-brasil = Brésil
ex-prata = Argent
ex-leilao-sp = Vente aux enchères à São Paulo
ex-feira = Foire aux antiquités
ex-pasta-cedulas = Album de billets
ex-leilao-online = Enchères en ligne
ex-loja = Boutique de numismatique
ex-olho-de-boi = Œil-de-bœuf 60 réis
ex-cofre = Coffre-fort
ex-notas-selo = L'un des premiers timbres du Brésil, de 1843.
ex-real-direitos = 1 real Droits de l'homme
ex-aco-latao = Acier plaqué laiton
ex-troco = Monnaie rendue à la boulangerie
