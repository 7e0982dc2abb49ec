# Orbisle: نصوص الشاشات. الأنواع وسلالم الحالة والروابط وأخطاء المحرك موجودة في colecao.ftl.

## عام

de-a = من { $min } إلى { $max }
fechar = إغلاق
escolher = اختيار
salvar = حفظ
cancelar = إلغاء
agora-nao = ليس الآن
pronto = تم

## شريط العنوان والنافذة

tb-seguranca = صورك لا تغادر هذا الحاسوب · لا شيء يُحذف نهائيًا
tb-trocar-colecao = تبديل المجموعة
tb-idioma = اللغة
tb-tema = مظهر فاتح أو داكن
win-minimizar = تصغير
win-maximizar = تكبير
win-fechar = إغلاق

## أخطاء المحرك كما تظهر في الشاشات

err-leitura = تعذّرت قراءة { $nome } ({ $mensagem }).
err-leitura-sem-nome = تعذّرت قراءة الملف ({ $mensagem }).
err-gravacao = تعذّر حفظ { $nome }: { $mensagem }. لم يضِع شيء: النسخة السابقة ما زالت موجودة.
err-nao-e-colecao = لا يحتوي هذا المجلد على مجموعة Orbisle. اختر المجلد الذي فيه الملف colecao.json، أو أنشئ مجموعة جديدة.
err-ja-existe = يوجد في هذا المجلد مجموعة بالفعل. استخدم «فتح مجموعة» لتكمل من حيث توقفت.
err-danificada = ملف المجموعة تالف ({ $mensagem }). النسخ السابقة محفوظة في المجلد «copias» داخل المجموعة: تواصل مع الدعم لاستعادة إحداها.
err-foto-invalida = تعذّر فتح الصورة { $nome } ({ $mensagem }). استخدم JPEG أو PNG أو WebP.
err-item-nao-encontrado = لم تعد هذه القطعة في المجموعة.
err-invalido = راجع الحقل { $campo }: { $mensagem }.
err-reconhecimento = التعرّف من الصورة غير متاح: { $mensagem }. بقية التطبيق تعمل كالمعتاد.

## البداية

dlg-onde-guardar = أين تُحفظ المجموعة
dlg-pasta-colecao = اختر مجلد المجموعة
inicio-h1 = مجموعتك مرتبة، بالصور والقيم، على حاسوبك أنت
inicio-lead = سجّل العملات المعدنية والورقية والطوابع والبطاقات والميداليات مع الصور وحالة الحفظ وقيمتها الحقيقية.
inicio-comecar = ابدأ مجموعة جديدة
inicio-nome = اسم المجموعة
inicio-nome-ph = عملات الجد
inicio-pasta = المجلد
inicio-pasta-dica = كل ما يخص المجموعة يبقى في هذا المجلد: الملف والصور والنسخ السابقة.
inicio-moeda = عملة القيم
inicio-criar = إنشاء المجموعة
inicio-ja-tem = هل لديك مجموعة بالفعل؟
inicio-ja-tem-d = افتح المجلد المحفوظة فيه وأكمل من حيث توقفت.
inicio-continuar = متابعة:
inicio-abrir = فتح مجموعة
inicio-planilha = هل كل شيء في جدول بيانات؟ أنشئ المجموعة ثم استخدم «استيراد جدول» لإضافة القطع.
promise-fotos-t = صورك تبقى معك
promise-fotos-d = التعرّف يعمل على الحاسوب. لا شيء يذهب إلى الإنترنت.
promise-perde-t = لا شيء يضيع
promise-perde-d = الصورة الأصلية لا تتغير، وكل حفظ يحتفظ بالنسخة السابقة، والقطعة المحذوفة يمكن أن تعود.
promise-valor-t = قيم بلا تخمين
promise-valor-d = النطاق يأتي من المبيعات التي تسجلها، لا من جدول مختلق. وهو ليس تقييمًا رسميًا.
inicio-versao = الإصدار { $versao }

## المجموعة

dlg-salvar-planilha = حفظ الجدول
dlg-planilha-csv = جدول CSV
col-planilha-salva = حُفظ الجدول في { $caminho }. يمكن فتحه في Excel وجداول بيانات Google.
dlg-escolha-planilha = اختر الجدول
col-importou =
    { $n ->
        [0] لم تُضف أي قطعة إلى المجموعة.
        [one] أُضيفت { $qtd } قطعة إلى المجموعة.
       *[other] عدد القطع المضافة إلى المجموعة: { $qtd }.
    }
col-eyebrow = المجموعة
col-repetidas = المكررات
col-relatorio = التقرير
col-exportar = تصدير جدول
col-importar = استيراد جدول
col-nova-peca = قطعة جديدة
met-itens = العناصر
met-pecas =
    { $n ->
        [one] قطعة واحدة مع احتساب المكررات
       *[other] { $qtd } قطعة مع احتساب المكررات
    }
met-faixa = القيمة التقديرية
met-sem-referencia = { $qtd } بلا مرجع سعر
met-todas-referencia = لكل القطع مرجع سعر
met-pago = إجمالي المدفوع
met-pago-d = مجموع ما سجلته عند الشراء
met-completar = للإكمال
met-completar-v = { $sem_foto } بلا صورة · { $sem_estado } بلا حالة
met-completar-d = مع الصورة والحالة يصبح النطاق أدق
col-buscar-ph = ابحث بالاسم أو البلد أو السنة أو الكتالوج…
col-buscar = البحث في المجموعة
col-todos = الكل
col-removidos = المحذوفات
col-nada = لا شيء يطابق هذا التصفية.
col-vazia = المجموعة ما زالت فارغة.
col-nada-d = غيّر البحث أو اختر نوعًا آخر.
col-vazia-d = استخدم «قطعة جديدة» لتسجيل أول قطعة.

## قطعة واحدة

ed-nome-antes-foto = أعطِ القطعة اسمًا قبل الصورة (يمكن أن يكون مؤقتًا، مثل «عملة من العلبة»)
ed-aviso-foto = { $nome }: { $aviso }
ed-peca = قطعة
ed-sub = { $tipo } · الرمز { $codigo }
ed-sub-novo = املأ ما تعرفه؛ يمكنك الإكمال لاحقًا.
ed-tirar = إزالة من المجموعة
ed-descartar = تجاهل
ed-tirar-foto = إزالة هذه الصورة
lado-frente = الوجه
lado-verso = الظهر
lado-foto = صورة
ed-mais-fotos = صور أخرى
ed-fotos = إضافة صور
ed-recortar = قص خلفية الصور
rec-titulo = التعرّف من الصورة
rec-d = يقترح نوع القطعة ويعرض القطع المشابهة في المجموعة.
rec-parece = تبدو: { $tipo } ({ $pct })
rec-usar = استخدام هذا النوع
rec-incerta = ثقة منخفضة: قد تكون الصورة مظلمة أو ملتقطة من بعيد أو حولها أشياء أخرى.
rec-possivel-repetida = مكررة محتملة
rec-nenhuma-parecida = لا توجد قطعة مشابهة في المجموعة.
rec-botao = تعرّف
ed-tipo = النوع
ed-nome = الاسم
ed-nome-ph = مثال: 1 جنيه 1930
ed-pais = البلد
ed-pais-ph = مثال: مصر
ed-ano = السنة
ed-valor-facial = القيمة الاسمية
ed-valor-facial-ph = مثال: 1 جنيه
ed-catalogo = الكتالوج
ed-serie = السلسلة
ed-serie-ph = مثال: Base Set
ed-material = المادة
ed-material-ph = مثال: فضة، برونز، ورق
ed-estado = حالة الحفظ
ed-estado-d = اختر الأقرب إلى القطعة. عند الشك، اختر الأدنى.
ed-compra = الشراء
ed-quantidade = الكمية
ed-pagou = المبلغ المدفوع ({ $moeda })
ed-quantia-invalida = اكتب الرقم فقط، مثل { $exemplo }
ed-guardada = مكان الحفظ
ed-guardada-ph = الألبوم 1، الصفحة 3
ed-quanto-vale = كم تساوي
ed-quanto-vale-d = سجّل المبيعات والإعلانات التي تجدها: النطاق يُحسب منها.
ref-onde-ph = أين رأيتها (مزاد، موقع، متجر)
ref-valor-ph = القيمة
ref-estado = الحالة
ref-vendida = مباعة
ref-anuncio = إعلان
ref-tirar = إزالة المرجع
ref-anotar = تسجيل سعر شوهد
faixa-com =
    نطاق تقديري من { $n ->
        [one] مرجع واحد
       *[other] المراجع ({ $qtd })
    }
faixa-so-vendas = ، من المبيعات المكتملة فقط
faixa-mesmo-estado = ، بالحالة نفسها أو حالة قريبة
faixa-fim = .
faixa-poucas = المراجع قليلة: سجّل 3 مبيعات على الأقل لنطاق موثوق.
faixa-nao-e-laudo = ليس تقييمًا رسميًا.
faixa-sem = لا توجد مراجع بعد. ابحث في المواقع أدناه وسجّل ما تجده.
links-d = تفتح الروابط بحثًا باسم القطعة وبلدها وسنتها ورقم الكتالوج. لا تربط Tamberly أي علاقة بهذه المواقع.
ed-notas = ملاحظات
ed-notas-ph = العيوب، قصة القطعة، ممن جاءت
dlg-fotos-peca = صور القطعة
dlg-fotos = الصور

## التعرّف: تنزيل النموذج

dlg-arquivo-modelo = اختر ملف النموذج
dlg-modelo-onnx = نموذج ONNX
mod-titulo = التعرّف من الصورة
mod-sub = نزّل النموذج مرة واحدة واستخدمه دون إنترنت.
mod-tenho-arquivo = لدي الملف بالفعل
mod-baixar = تنزيل { $tamanho }
mod-d = يستخدم التعرّف نموذج رؤية حاسوبية ({ $nome }، الترخيص { $licenca }) يبقى على حاسوبك. لا تُرسل صورك إلى أي مكان: ما يُنزَّل هو النموذج فقط.
mod-faz = يقترح نوع القطعة (والسلسلة في البطاقات) من صورتها الأولى، ويعرض القطع المشابهة والمكررات المحتملة.
mod-nao-faz = لا يحدد القطعة بالضبط ولا يقول كم تساوي: هذا الجزء يبقى لك.
mod-sem-motor = المكوّن الذي يشغّل النموذج (ONNX Runtime) غير موجود في هذا التثبيت. أعد تثبيت Orbisle.
mod-progresso = { $feito } من { $total }

## المكررات والتقرير والمحذوفات

rep-titulo = مكررات محتملة
rep-sub = قطع صورها متشابهة جدًا.
rep-comparando = جارٍ مقارنة الصور…
rep-nenhuma = لا توجد مكررات محتملة.
relp-titulo-padrao = جرد: { $nome }
dlg-salvar-relatorio = حفظ التقرير
relp-arquivo = { $nome } - جرد.html
dlg-pagina-html = صفحة HTML
relp-titulo = تقرير المجموعة
relp-sub = صفحة للطباعة أو الحفظ، بالصور والقيم.
relp-abrir = فتح التقرير
relp-gerar = إنشاء التقرير
relp-campo-titulo = العنوان
relp-responsavel = المسؤول
relp-responsavel-ph = اسمك (اختياري)
relp-dica = مفيد للتأمين أو للجرد أو ليعرف أفراد العائلة ما الموجود.
relp-salvo = حُفظ التقرير في { $caminho }.
rem-titulo = المحذوفات
rem-sub = قطع أُزيلت من المجموعة. يمكن إعادتها.
rem-nenhum = لا توجد قطع محذوفة.
rem-voltar = إعادة

## مجموعة تجريبية (خارج التطبيق فقط، لمراجعة الشاشات)

ex-brasil = البرازيل
ex-prata = فضة
ex-leilao-sp = مزاد في ساو باولو
ex-feira = سوق التحف
ex-pasta-cedulas = ألبوم العملات الورقية
ex-leilao-online = مزاد إلكتروني
ex-loja = متجر عملات
ex-olho-de-boi = عين الثور 60 ريس
ex-cofre = الخزنة
ex-notas-selo = من أوائل طوابع البرازيل، صدر عام 1843.
ex-real-direitos = 1 ريال حقوق الإنسان
ex-aco-latao = فولاذ مطلي بالنحاس الأصفر
ex-troco = فكّة من المخبز
