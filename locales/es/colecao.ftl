# Orbisle: textos del motor (errores, escalas de conservación, informe).
# Las pantallas también leen este archivo; los textos que solo usan las pantallas están en colecao-telas.ftl.

## Errores

erro-leitura = no se pudo leer { $caminho }: { $mensagem }
erro-gravacao = no se pudo guardar { $caminho }: { $mensagem }
erro-nao-e-colecao = { $caminho } no contiene una colección de Orbisle
erro-ja-existe = ya existe una colección en { $caminho }
erro-danificada = el archivo de la colección en { $caminho } está dañado ({ $mensagem }); las copias anteriores están en la carpeta copias
erro-foto-invalida = la foto { $caminho } no se pudo abrir: { $mensagem }
erro-item-nao-encontrado = no existe el artículo { $id } en la colección
erro-invalido = { $campo }: { $mensagem }
erro-reconhecimento = reconocimiento por foto no disponible: { $mensagem }

## Nombres de los campos (aparecen en los errores)

campo-titulo = nombre
campo-quantidade = cantidad
campo-estado = estado de conservación
campo-compra = importe pagado
campo-referencias = referencias de precio
campo-fotos = fotos
campo-tipo = tipo
campo-planilha = hoja de cálculo
campo-linha = línea { $n }

## Qué está mal en un campo

inv-titulo = ponle un nombre a la pieza (p. ej.: 1 peseta 1944)
inv-quantidade = la cantidad es como mínimo 1
inv-estado = estado de conservación fuera de la escala de este tipo
inv-pago-negativo = el importe pagado no puede ser negativo
inv-moeda = usa el código de moneda de 3 letras (BRL, USD, EUR)
inv-referencia-valor = el importe de una referencia debe ser mayor que cero
inv-referencia-data = la fecha de la referencia va en el formato AAAA-MM-DD
inv-referencia-url = la dirección de la referencia empieza por https://
msg-tipo-invalido = usa moeda, cedula, selo, carta, medalha u outro

## Mensajes del motor

msg-foto-nao-encontrada = foto no encontrada en la colección
msg-item-sem-foto = el artículo todavía no tiene foto
msg-foto-fora = foto fuera de la colección: { $arquivo }
msg-foto-grande-demais = archivo demasiado grande (más de 80 MB)
msg-foto-formato-desconhecido = formato no reconocido (usa JPEG, PNG o WebP)
msg-foto-formato-nao-suportado = formato no compatible (usa JPEG, PNG o WebP)
msg-gravado-nao-confere = el archivo guardado no coincide con el original (¿problema en el disco?)
msg-versao-mais-nova = colección guardada con una versión más reciente de Orbisle; actualiza la aplicación
msg-planilha-sem-titulo = falta la columna title (o name)
msg-onnx-ausente = no se encontró ONNX Runtime en { $caminho }
msg-onnx-falhou = no se pudo cargar ONNX Runtime: { $mensagem }
msg-modelo-nao-baixado = el modelo todavía no se ha descargado
msg-modelo-sem-entrada = el modelo no tiene entrada
msg-modelo-sem-vetor = el modelo no devolvió el vector esperado
msg-modelo-criar-pasta = no se pudo crear { $caminho } ({ $mensagem })
msg-modelo-baixar = no se pudo descargar el modelo ({ $mensagem }). Comprueba la conexión a internet y vuelve a intentarlo.
msg-modelo-parou = la descarga se detuvo a medias ({ $mensagem }). Vuelve a intentarlo.
msg-modelo-gravar = no se pudo guardar en { $caminho } ({ $mensagem }). ¿Falta espacio en el disco?
msg-modelo-diferente = el archivo llegó distinto de lo esperado y se descartó. Vuelve a intentarlo.
msg-modelo-nao-confere = { $caminho } no es el archivo del modelo (el tamaño o el SHA-256 no coincide).
msg-nenhuma-aberta = ninguna colección abierta
msg-nao-encontrado = no encontrado: { $caminho }
msg-nao-e-relatorio = no es un informe: { $caminho }
msg-endereco-nao-permitido = dirección no permitida
msg-destino-da-colecao = el archivo forma parte de la colección y no se puede reemplazar; elija otro lugar
colecao-padrao = Mi colección

## Avisos sobre la foto

aviso-foto-escura = foto oscura: hazla cerca de una ventana, sin flash
aviso-foto-clara = foto demasiado clara: el brillo borra los detalles
aviso-foto-borrada = foto poco nítida: apoya el móvil y toca la pieza para enfocar
aviso-foto-pequena = foto pequeña: detalles como la fecha y la marca de ceca pueden no verse

## Tipos de pieza

tipo-moeda = Moneda
tipo-cedula = Billete
tipo-selo = Sello
tipo-carta = Carta o cromo
tipo-medalha = Medalla o ficha
tipo-outro = Otro

## Líneas de cartas que sugiere el reconocimiento

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = cartas deportivas
linha-figurinha = cromo de álbum

## Enlaces de búsqueda

link-catalogo = identificar y ver el catálogo
link-vendidas = ventas finalizadas (precio realmente pagado)
link-anuncios = anuncios en Brasil (precio pedido)
link-imagens = comparar con fotos de otras piezas
site-google-imagens = Google Imágenes

## Escalas de conservación: sigla, nombre y qué mirar. Cada país usa sus propias siglas.

grau-moedas-ut-sigla = RC
grau-moedas-ut-nome = Regular conservación
grau-moedas-ut-desc = Muy gastada: el diseño se ve solo en contorno, la leyenda puede estar incompleta, la fecha aún se lee.
grau-moedas-r-sigla = BC
grau-moedas-r-nome = Bien conservada
grau-moedas-r-desc = Diseño y leyenda legibles, pero los detalles finos han desaparecido; el canto puede estar gastado.
grau-moedas-bc-sigla = BC+
grau-moedas-bc-nome = Bien conservada +
grau-moedas-bc-desc = Desgaste uniforme y visible en toda la pieza; se ven los detalles principales, los finos no.
grau-moedas-mbc-sigla = MBC
grau-moedas-mbc-nome = Muy bien conservada
grau-moedas-mbc-desc = Desgaste leve en los puntos altos (pelo, hojas, rostro); casi todos los detalles visibles.
grau-moedas-sob-sigla = EBC
grau-moedas-sob-nome = Excelentemente bien conservada
grau-moedas-sob-desc = Solo un rastro de desgaste en los puntos más altos; aún se ve parte del brillo de acuñación.
grau-moedas-fc-sigla = SC
grau-moedas-fc-nome = Sin circular
grau-moedas-fc-desc = Sin desgaste de circulación; puede tener marcas de contacto de la saca del banco, pero el brillo es original.

grau-cedulas-ut-sigla = RC
grau-cedulas-ut-nome = Regular conservación
grau-cedulas-ut-desc = Muy manoseado: roturas, manchas, esquinas que faltan o partes pegadas.
grau-cedulas-bc-sigla = BC
grau-cedulas-bc-nome = Bien conservado
grau-cedulas-bc-desc = Muchos pliegues y papel blando, suciedad y esquinas redondeadas, pero entero.
grau-cedulas-mbc-sigla = MBC
grau-cedulas-mbc-nome = Muy bien conservado
grau-cedulas-mbc-desc = Circulado: varios pliegues visibles, papel aún firme, sin roturas grandes.
grau-cedulas-sob-sigla = EBC
grau-cedulas-sob-nome = Excelentemente bien conservado
grau-cedulas-sob-desc = Hasta tres pliegues leves, papel firme y limpio, colores vivos.
grau-cedulas-fe-sigla = SC
grau-cedulas-fe-nome = Sin circular (plancha)
grau-cedulas-fe-desc = Nunca circuló: sin pliegues, esquinas en punta, papel con la firmeza original.

grau-selos-danificado-sigla = Def.
grau-selos-danificado-nome = Defectuoso
grau-selos-danificado-desc = Rotura, diente que falta, mancha, adelgazamiento en el reverso o matasellos que estropea el diseño.
grau-selos-usado-sigla = Us.
grau-selos-usado-nome = Usado (matasellado)
grau-selos-usado-desc = Pasó por el correo: tiene matasellos. Vale más con un matasellos ligero, legible y fuera del rostro del diseño.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = Nuevo sin goma
grau-selos-sem-goma-desc = No se usó, pero la goma del reverso se perdió o nunca la tuvo.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = Nuevo con fijasellos
grau-selos-com-charneira-desc = No se usó y conserva la goma original, pero con marca de fijasellos (la bisagra de papel para pegarlo en el álbum).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = Nuevo sin fijasellos
grau-selos-perfeito-desc = Goma original intacta, sin marca de fijasellos, dientes completos y bien centrado.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = Mala
grau-cartas-ruim-desc = Dobleces, roturas, manchas de agua, escritura o partes que faltan.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = Muy jugada
grau-cartas-jogada-desc = Bordes y esquinas muy gastados, arañazos y quizá un doblez leve.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = Poco jugada
grau-cartas-leve-desc = Pequeño desgaste en los bordes y las esquinas, sin dobleces.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = Casi nueva
grau-cartas-quase-desc = Solo imperfecciones mínimas vistas de cerca; buen centrado.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = Nueva
grau-cartas-nova-desc = Recién salida del sobre: esquinas perfectas, sin rayas, bien centrada. Las notas 9–10 oficiales solo las da una empresa de certificación.

grau-outros-ruim-sigla = M
grau-outros-ruim-nome = Mal estado
grau-outros-ruim-desc = Dañada o incompleta.
grau-outros-usada-sigla = U
grau-outros-usada-nome = Usada
grau-outros-usada-desc = Marcas de uso visibles, entera.
grau-outros-boa-sigla = B
grau-outros-boa-nome = Buena
grau-outros-boa-desc = Poco uso, sin defectos aparentes.
grau-outros-nova-sigla = CN
grau-outros-nova-nome = Como nueva
grau-outros-nova-desc = Sin marcas de uso.

## Informe (HTML)

rel-sub = Colección «{ $nome }» · { $data }
rel-itens-pecas = { $qtd_itens } { $itens ->
    [one] artículo
    [many] de artículos
   *[other] artículos
} · { $qtd_pecas } { $pecas ->
    [one] pieza
    [many] de piezas
   *[other] piezas
}
rel-pago = Pagado: { $valor }
rel-faixa = Rango estimado: { $min } a { $max } (mediana { $med })
rel-sem-referencia = { $qtd } sin referencia de precio
rel-col-foto = Foto
rel-col-peca = Pieza
rel-col-estado = Estado
rel-col-qtd = Cant.
rel-col-pago = Pagado
rel-col-faixa = Rango estimado
rel-col-onde = Dónde está
rel-de-a = { $min } a { $max }
rel-referencias = { $n ->
    [one] 1 referencia
    [many] { $qtd } de referencias
   *[other] { $qtd } referencias
}
rel-poucas = , pocas
rel-aviso = El rango estimado lo calcula Orbisle a partir de las referencias de precio anotadas para cada pieza (ventas y anuncios). No es un peritaje, una tasación oficial ni una oferta de compra; el precio real depende del comprador, del estado comprobado en mano y de la autenticidad.
