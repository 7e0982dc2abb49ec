# Orbisle: textos de las pantallas. Tipos, escalas de estado, enlaces y errores del motor están en colecao.ftl.

## Comunes

de-a = { $min } a { $max }
fechar = Cerrar
escolher = Elegir
salvar = Guardar
cancelar = Cancelar
agora-nao = Ahora no
pronto = Listo

## Barra superior y ventana

tb-seguranca = Tus fotos no salen del ordenador · nada se borra para siempre
tb-trocar-colecao = Cambiar de colección
tb-idioma = Idioma
tb-tema = Tema claro u oscuro
win-minimizar = Minimizar
win-maximizar = Maximizar
win-fechar = Cerrar

## Errores del motor, tal como aparecen en las pantallas

err-leitura = No se pudo leer { $nome } ({ $mensagem }).
err-leitura-sem-nome = No se pudo leer el archivo ({ $mensagem }).
err-gravacao = No se pudo guardar { $nome }: { $mensagem }. No se ha perdido nada: la versión anterior sigue ahí.
err-nao-e-colecao = Esta carpeta no tiene una colección de Orbisle. Elige la carpeta donde está el archivo colecao.json o crea una colección nueva.
err-ja-existe = Ya hay una colección en esta carpeta. Usa "Abrir colección" para seguir donde lo dejaste.
err-danificada = El archivo de la colección está dañado ({ $mensagem }). Las versiones anteriores están en la carpeta "copias", dentro de la colección: ponte en contacto con soporte para recuperar una de ellas.
err-foto-invalida = La foto { $nome } no se pudo abrir ({ $mensagem }). Usa JPEG, PNG o WebP.
err-item-nao-encontrado = Esta pieza ya no está en la colección.
err-invalido = Revisa el campo { $campo }: { $mensagem }.
err-reconhecimento = El reconocimiento por foto no está disponible: { $mensagem }. El resto de la aplicación funciona con normalidad.

## Inicio

dlg-onde-guardar = Dónde guardar la colección
dlg-pasta-colecao = Elige la carpeta de la colección
inicio-h1 = Tu colección ordenada, con fotos y valores, en tu propio ordenador
inicio-lead = Cataloga monedas, billetes, sellos, cartas y medallas con fotos, estado de conservación y lo que valen de verdad.
inicio-comecar = Empezar una colección nueva
inicio-nome = Nombre de la colección
inicio-nome-ph = Monedas del abuelo
inicio-pasta = Carpeta
inicio-pasta-dica = Todo lo de la colección queda en esta carpeta: el archivo, las fotos y las versiones anteriores.
inicio-moeda = Moneda de los valores
inicio-criar = Crear colección
inicio-ja-tem = ¿Ya tienes una colección?
inicio-ja-tem-d = Abre la carpeta donde la guardas y sigue donde lo dejaste.
inicio-continuar = Continuar:
inicio-abrir = Abrir colección
inicio-planilha = ¿Lo tienes todo en una hoja de cálculo? Crea la colección y usa "Importar hoja de cálculo" para traer las piezas.
promise-fotos-t = Las fotos se quedan contigo
promise-fotos-d = El reconocimiento funciona en el ordenador. Nada va a internet.
promise-perde-t = Nada se pierde
promise-perde-d = La foto original no cambia, cada guardado conserva el anterior y una pieza eliminada puede volver.
promise-valor-t = Valores sin suposiciones
promise-valor-d = El rango sale de las ventas que anotas, nunca de una tabla inventada. No es una tasación.
inicio-versao = versión { $versao }

## Colección

dlg-salvar-planilha = Guardar hoja de cálculo
dlg-planilha-csv = Hoja de cálculo CSV
col-planilha-salva = Hoja de cálculo guardada en { $caminho }. Se abre en Excel y en Hojas de cálculo de Google.
dlg-escolha-planilha = Elige la hoja de cálculo
col-importou =
    { $n ->
        [0] Ninguna pieza entró en la colección.
        [one] { $qtd } pieza entró en la colección.
       *[other] { $qtd } piezas entraron en la colección.
    }
col-eyebrow = Colección
col-repetidas = Repetidas
col-relatorio = Informe
col-exportar = Exportar hoja de cálculo
col-importar = Importar hoja de cálculo
col-nova-peca = Nueva pieza
met-itens = Piezas
met-pecas =
    { $n ->
        [one] { $qtd } ejemplar contando repetidas
       *[other] { $qtd } ejemplares contando repetidas
    }
met-faixa = Valor estimado
met-sem-referencia = { $qtd } sin referencia de precio
met-todas-referencia = Todas tienen referencia de precio
met-pago = Total pagado
met-pago-d = Suma de lo que anotaste en las compras
met-completar = Por completar
met-completar-v = { $sem_foto } sin foto · { $sem_estado } sin estado
met-completar-d = Con foto y estado, el rango es más fiable
col-buscar-ph = Buscar por nombre, país, año, catálogo…
col-buscar = Buscar en la colección
col-todos = Todas
col-removidos = Eliminadas
col-nada = No hay nada con este filtro.
col-vazia = La colección todavía está vacía.
col-nada-d = Cambia la búsqueda o elige otro tipo.
col-vazia-d = Usa "Nueva pieza" para añadir la primera.

## Una pieza

ed-nome-antes-foto = ponle un nombre a la pieza antes de la foto (puede ser provisional, como "moneda del bote")
ed-aviso-foto = { $nome }: { $aviso }
ed-peca = Pieza
ed-sub = { $tipo } · código { $codigo }
ed-sub-novo = Rellena lo que sepas; puedes completarlo después.
ed-tirar = Quitar de la colección
ed-descartar = Descartar
ed-tirar-foto = Quitar esta foto
lado-frente = anverso
lado-verso = reverso
lado-foto = foto
ed-mais-fotos = Más fotos
ed-fotos = Añadir fotos
ed-recortar = Recortar el fondo de las fotos
rec-titulo = Reconocer por la foto
rec-d = Sugiere el tipo de pieza y muestra las parecidas de la colección.
rec-parece = Parece: { $tipo } ({ $pct })
rec-usar = Usar este tipo
rec-incerta = Poca seguridad: la foto puede estar oscura, tomada de lejos o con otras cosas alrededor.
rec-possivel-repetida = posible repetida
rec-nenhuma-parecida = Ninguna pieza parecida en la colección.
rec-botao = Reconocer
ed-tipo = Tipo
ed-nome = Nombre
ed-nome-ph = P. ej.: 1 peseta 1944
ed-pais = País
ed-pais-ph = P. ej.: España
ed-ano = Año
ed-valor-facial = Valor facial
ed-valor-facial-ph = P. ej.: 1 peseta
ed-catalogo = Catálogo
ed-serie = Serie
ed-serie-ph = P. ej.: Base Set
ed-material = Material
ed-material-ph = P. ej.: plata, bronce, papel
ed-estado = Estado de conservación
ed-estado-d = Elige el que más se parezca a la pieza. Si dudas, quédate con el más bajo.
ed-compra = Compra
ed-quantidade = Cantidad
ed-pagou = Cuánto pagaste ({ $moeda })
ed-quantia-invalida = escribe solo el número, como { $exemplo }
ed-guardada = Dónde está guardada
ed-guardada-ph = Álbum 1, página 3
ed-quanto-vale = Cuánto vale
ed-quanto-vale-d = Anota las ventas y los anuncios que encuentres: el rango sale de ellos.
ref-onde-ph = Dónde lo viste (subasta, web, tienda)
ref-valor-ph = Valor
ref-estado = Estado
ref-vendida = Vendida
ref-anuncio = Anuncio
ref-tirar = Quitar referencia
ref-anotar = Anotar un precio visto
faixa-com =
    Rango estimado con { $n ->
        [one] { $qtd } referencia
       *[other] { $qtd } referencias
    }
faixa-so-vendas = , solo ventas cerradas
faixa-mesmo-estado = , estado igual o cercano
faixa-fim = .
faixa-poucas = Pocas referencias: anota al menos 3 ventas para un rango fiable.
faixa-nao-e-laudo = No es una tasación.
faixa-sem = Aún no hay referencias. Busca en los sitios de abajo y anota lo que encuentres.
links-d = Los enlaces abren la búsqueda con el nombre, el país, el año y el catálogo de la pieza. Tamberly no tiene relación con estos sitios.
ed-notas = Notas
ed-notas-ph = Defectos, historia de la pieza, de quién vino
dlg-fotos-peca = Fotos de la pieza
dlg-fotos = Fotos

## Reconocimiento: descargar el modelo

dlg-arquivo-modelo = Elige el archivo del modelo
dlg-modelo-onnx = Modelo ONNX
mod-titulo = Reconocimiento por foto
mod-sub = Descarga el modelo una vez y úsalo sin internet.
mod-tenho-arquivo = Ya tengo el archivo
mod-baixar = Descargar { $tamanho }
mod-d = El reconocimiento usa un modelo de visión artificial ({ $nome }, licencia { $licenca }) que se queda en tu ordenador. Las fotos no se envían a ningún sitio: solo se descarga el modelo.
mod-faz = Sugiere el tipo de pieza (y la línea, en las cartas) por la primera foto y muestra las piezas parecidas y las posibles repetidas.
mod-nao-faz = No identifica la pieza exacta ni dice cuánto vale: esa parte sigue siendo tuya.
mod-sem-motor = El componente que ejecuta el modelo (ONNX Runtime) no vino con esta instalación. Vuelve a instalar Orbisle.
mod-progresso = { $feito } de { $total }

## Repetidas, informe y eliminadas

rep-titulo = Posibles repetidas
rep-sub = Piezas con fotos muy parecidas.
rep-comparando = Comparando las fotos…
rep-nenhuma = Ninguna posible repetida.
relp-titulo-padrao = Inventario: { $nome }
dlg-salvar-relatorio = Guardar informe
relp-arquivo = { $nome } - inventario.html
dlg-pagina-html = Página HTML
relp-titulo = Informe de la colección
relp-sub = Una página para imprimir o guardar, con fotos y valores.
relp-abrir = Abrir informe
relp-gerar = Crear informe
relp-campo-titulo = Título
relp-responsavel = Responsable
relp-responsavel-ph = Tu nombre (opcional)
relp-dica = Útil para el seguro, para un inventario o para que la familia sepa lo que hay.
relp-salvo = Informe guardado en { $caminho }.
rem-titulo = Eliminadas
rem-sub = Piezas quitadas de la colección. Pueden volver.
rem-nenhum = Ninguna pieza eliminada.
rem-voltar = Recuperar

## Colección de ejemplo (solo fuera de la aplicación, para revisar las pantallas)

ex-brasil = Brasil
ex-prata = Plata
ex-leilao-sp = Subasta en São Paulo
ex-feira = Feria de antigüedades
ex-pasta-cedulas = Álbum de billetes
ex-leilao-online = Subasta en línea
ex-loja = Tienda de numismática
ex-olho-de-boi = Ojo de buey 60 réis
ex-cofre = Caja fuerte
ex-notas-selo = Uno de los primeros sellos de Brasil, de 1843.
ex-real-direitos = 1 real Derechos Humanos
ex-aco-latao = Acero con latón
ex-troco = Cambio de la panadería
