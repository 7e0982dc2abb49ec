# Orbisle : textes du moteur (erreurs, échelles de conservation, rapport).
# Les écrans lisent aussi ce fichier ; les textes propres aux écrans se trouvent dans colecao-telas.ftl.

## Erreurs

erro-leitura = impossible de lire { $caminho } : { $mensagem }
erro-gravacao = impossible d’écrire { $caminho } : { $mensagem }
erro-nao-e-colecao = { $caminho } ne contient pas de collection Orbisle
erro-ja-existe = une collection existe déjà dans { $caminho }
erro-danificada = le fichier de la collection dans { $caminho } est endommagé ({ $mensagem }) ; les copies précédentes se trouvent dans le dossier copias
erro-foto-invalida = la photo { $caminho } ne s’est pas ouverte : { $mensagem }
erro-item-nao-encontrado = l’article { $id } n’existe pas dans la collection
erro-invalido = { $campo } : { $mensagem }
erro-reconhecimento = reconnaissance par photo indisponible : { $mensagem }

## Noms des champs (apparaissent dans les erreurs)

campo-titulo = nom
campo-quantidade = quantité
campo-estado = état de conservation
campo-compra = prix payé
campo-referencias = références de prix
campo-fotos = photos
campo-tipo = type
campo-planilha = tableur
campo-linha = ligne { $n }

## Ce qui ne va pas dans un champ

inv-titulo = donnez un nom à la pièce (ex. : 5 francs 1960)
inv-quantidade = la quantité est d’au moins 1
inv-estado = état de conservation hors de l’échelle de ce type
inv-pago-negativo = le prix payé ne peut pas être négatif
inv-moeda = utilisez le code de devise à 3 lettres (BRL, USD, EUR)
inv-referencia-valor = le montant d’une référence doit être supérieur à zéro
inv-referencia-data = la date de la référence s’écrit au format AAAA-MM-JJ
inv-referencia-url = l’adresse de la référence commence par https://
msg-tipo-invalido = utilisez moeda, cedula, selo, carta, medalha ou outro

## Messages du moteur

msg-foto-nao-encontrada = photo introuvable dans la collection
msg-item-sem-foto = l’article n’a pas encore de photo
msg-foto-fora = photo hors de la collection : { $arquivo }
msg-foto-grande-demais = fichier trop volumineux (plus de 80 Mo)
msg-foto-formato-desconhecido = format non reconnu (utilisez JPEG, PNG ou WebP)
msg-foto-formato-nao-suportado = format non pris en charge (utilisez JPEG, PNG ou WebP)
msg-gravado-nao-confere = le fichier écrit ne correspond pas à l’original (disque défectueux ?)
msg-versao-mais-nova = collection enregistrée par une version plus récente d’Orbisle ; mettez l’application à jour
msg-planilha-sem-titulo = la colonne title (ou name) est absente
msg-onnx-ausente = ONNX Runtime est introuvable dans { $caminho }
msg-onnx-falhou = impossible de charger ONNX Runtime : { $mensagem }
msg-modelo-nao-baixado = le modèle n’a pas encore été téléchargé
msg-modelo-sem-entrada = le modèle n’a pas d’entrée
msg-modelo-sem-vetor = le modèle n’a pas renvoyé le vecteur attendu
msg-modelo-criar-pasta = impossible de créer { $caminho } ({ $mensagem })
msg-modelo-baixar = impossible de télécharger le modèle ({ $mensagem }). Vérifiez la connexion Internet et réessayez.
msg-modelo-parou = le téléchargement s’est arrêté en cours de route ({ $mensagem }). Réessayez.
msg-modelo-gravar = impossible d’écrire dans { $caminho } ({ $mensagem }). Le disque est-il plein ?
msg-modelo-diferente = le fichier reçu ne correspond pas à celui attendu et a été supprimé. Réessayez.
msg-modelo-nao-confere = { $caminho } n’est pas le fichier du modèle (la taille ou le SHA-256 ne correspond pas).
msg-nenhuma-aberta = aucune collection ouverte
msg-nao-encontrado = introuvable : { $caminho }
msg-nao-e-relatorio = ce n’est pas un rapport : { $caminho }
msg-endereco-nao-permitido = adresse non autorisée
msg-destino-da-colecao = ce fichier fait partie de la collection et ne peut pas être remplacé ; choisissez un autre emplacement
colecao-padrao = Ma collection

## Avertissements sur la photo

aviso-foto-escura = photo sombre : photographiez près d’une fenêtre, sans flash
aviso-foto-clara = photo trop claire : les reflets effacent les détails
aviso-foto-borrada = photo floue : stabilisez le téléphone et touchez la pièce pour faire la mise au point
aviso-foto-pequena = photo trop petite : des détails comme la date et la marque d’atelier risquent de ne pas apparaître

## Types de pièce

tipo-moeda = Monnaie
tipo-cedula = Billet
tipo-selo = Timbre
tipo-carta = Carte ou vignette
tipo-medalha = Médaille ou jeton
tipo-outro = Autre

## Gammes de cartes suggérées par la reconnaissance

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = cartes de sport
linha-figurinha = vignette d’album

## Liens de recherche

link-catalogo = identifier et consulter le catalogue
link-vendidas = ventes conclues (prix réellement payé)
link-anuncios = annonces au Brésil (prix demandé)
link-imagens = comparer avec des photos d’autres pièces
site-google-imagens = Google Images

## Échelles de conservation : abréviation, nom et points à regarder. Chaque pays a ses propres abréviations.

grau-moedas-ut-sigla = AB
grau-moedas-ut-nome = Assez beau
grau-moedas-ut-desc = Très usée : le motif n’apparaît qu’en contour, la légende peut être incomplète, la date se lit encore.
grau-moedas-r-sigla = B
grau-moedas-r-nome = Beau
grau-moedas-r-desc = Motif et légende lisibles, mais les détails fins ont disparu ; le listel peut être usé.
grau-moedas-bc-sigla = TB
grau-moedas-bc-nome = Très beau
grau-moedas-bc-desc = Usure régulière et visible sur toute la pièce ; les détails principaux apparaissent, les plus fins non.
grau-moedas-mbc-sigla = TTB
grau-moedas-mbc-nome = Très très beau
grau-moedas-mbc-desc = Légère usure sur les points hauts (cheveux, feuilles, visage) ; presque tous les détails sont visibles.
grau-moedas-sob-sigla = SUP
grau-moedas-sob-nome = Superbe
grau-moedas-sob-desc = Juste une trace d’usure sur les points les plus hauts ; une partie du brillant de frappe subsiste.
grau-moedas-fc-sigla = FDC
grau-moedas-fc-nome = Fleur de coin
grau-moedas-fc-desc = Aucune usure de circulation ; peut porter des marques de contact du sac de banque, mais le brillant est d’origine.

grau-cedulas-ut-sigla = B
grau-cedulas-ut-nome = Beau
grau-cedulas-ut-desc = Très manipulé : déchirures, taches, coins manquants ou parties recollées.
grau-cedulas-bc-sigla = TB
grau-cedulas-bc-nome = Très beau
grau-cedulas-bc-desc = Nombreux plis et papier mou, salissures et coins arrondis, mais complet.
grau-cedulas-mbc-sigla = TTB
grau-cedulas-mbc-nome = Très très beau
grau-cedulas-mbc-desc = A circulé : plusieurs plis visibles, papier encore ferme, pas de grande déchirure.
grau-cedulas-sob-sigla = SUP
grau-cedulas-sob-nome = Superbe
grau-cedulas-sob-desc = Jusqu’à trois plis légers, papier ferme et propre, couleurs vives.
grau-cedulas-fe-sigla = NEUF
grau-cedulas-fe-nome = Neuf
grau-cedulas-fe-desc = N’a jamais circulé : aucun pli, coins pointus, papier avec sa fermeté d’origine.

grau-selos-danificado-sigla = Déf.
grau-selos-danificado-nome = Défectueux
grau-selos-danificado-desc = Déchirure, dent manquante, tache, aminci au verso ou oblitération qui gâche le dessin.
grau-selos-usado-sigla = Obl.
grau-selos-usado-nome = Oblitéré
grau-selos-usado-desc = Est passé par la poste : il porte une oblitération. Il vaut plus avec une oblitération légère, lisible et hors du visage du dessin.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = Neuf sans gomme
grau-selos-sem-goma-desc = N’a pas servi, mais la gomme du verso a disparu ou n’a jamais existé.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = Neuf avec charnière
grau-selos-com-charneira-desc = N’a pas servi et garde sa gomme d’origine, mais avec une trace de charnière (le petit papier pour le fixer dans l’album).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = Neuf sans charnière
grau-selos-perfeito-desc = Gomme d’origine intacte, sans trace de charnière, dentelure complète et bien centré.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = Abîmée
grau-cartas-ruim-desc = Plis marqués, déchirures, taches d’eau, écritures ou parties manquantes.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = Très jouée
grau-cartas-jogada-desc = Bords et coins bien usés, rayures et peut-être un léger pli.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = Peu jouée
grau-cartas-leve-desc = Légère usure des bords et des coins, sans pli.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = Quasi neuve
grau-cartas-quase-desc = Seulement des défauts minimes vus de près ; bon centrage.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = Neuve
grau-cartas-nova-desc = Tout juste sortie du booster : coins parfaits, aucune rayure, bien centrée. Les notes officielles 9–10 ne sont données que par une société de gradation.

grau-outros-ruim-sigla = M
grau-outros-ruim-nome = Mauvais état
grau-outros-ruim-desc = Endommagé ou incomplet.
grau-outros-usada-sigla = U
grau-outros-usada-nome = Usagé
grau-outros-usada-desc = Traces d’usage visibles, complet.
grau-outros-boa-sigla = B
grau-outros-boa-nome = Bon état
grau-outros-boa-desc = Peu utilisé, sans défaut apparent.
grau-outros-nova-sigla = CN
grau-outros-nova-nome = Comme neuf
grau-outros-nova-desc = Aucune trace d’usage.

## Rapport (HTML)

rel-sub = Collection « { $nome } » · { $data }
rel-itens-pecas = { $qtd_itens } { $itens ->
    [one] article
    [many] d’articles
   *[other] articles
} · { $qtd_pecas } { $pecas ->
    [one] pièce
    [many] de pièces
   *[other] pièces
}
rel-pago = Payé : { $valor }
rel-faixa = Fourchette estimée : { $min } à { $max } (médiane { $med })
rel-sem-referencia = { $qtd } sans référence de prix
rel-col-foto = Photo
rel-col-peca = Pièce
rel-col-estado = État
rel-col-qtd = Qté
rel-col-pago = Payé
rel-col-faixa = Fourchette estimée
rel-col-onde = Emplacement
rel-de-a = { $min } à { $max }
rel-referencias = { $n ->
    [one] { $qtd } référence
    [many] { $qtd } de références
   *[other] { $qtd } références
}
rel-poucas = , peu nombreuses
rel-aviso = La fourchette estimée est calculée par Orbisle à partir des références de prix notées pour chaque pièce (ventes et annonces). Ce n’est ni une expertise, ni une estimation officielle, ni une offre d’achat ; le prix réel dépend de l’acheteur, de l’état constaté en main et de l’authenticité.
