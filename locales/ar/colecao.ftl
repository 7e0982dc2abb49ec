# Orbisle: نصوص المحرّك (الأخطاء، ومقاييس الحالة، والتقرير).
# تقرأ الشاشات هذا الملف أيضًا؛ أما النصوص الخاصة بالشاشات وحدها فموجودة في colecao-telas.ftl.

## الأخطاء

erro-leitura = تعذّرت قراءة ⁨{ $caminho }⁩: ⁨{ $mensagem }⁩
erro-gravacao = تعذّرت كتابة ⁨{ $caminho }⁩: ⁨{ $mensagem }⁩
erro-nao-e-colecao = لا يحتوي ⁨{ $caminho }⁩ على مجموعة Orbisle
erro-ja-existe = توجد مجموعة بالفعل في ⁨{ $caminho }⁩
erro-danificada = ملف المجموعة في ⁨{ $caminho }⁩ تالف (⁨{ $mensagem }⁩)؛ النسخ السابقة موجودة في المجلد copias
erro-foto-invalida = تعذّر فتح الصورة ⁨{ $caminho }⁩: ⁨{ $mensagem }⁩
erro-item-nao-encontrado = لا يوجد العنصر ⁨{ $id }⁩ في المجموعة
erro-invalido = ⁨{ $campo }⁩: ⁨{ $mensagem }⁩
erro-reconhecimento = التعرّف بالصور غير متاح: ⁨{ $mensagem }⁩

## أسماء الحقول (تظهر في الأخطاء)

campo-titulo = الاسم
campo-quantidade = الكمية
campo-estado = الحالة
campo-compra = المبلغ المدفوع
campo-referencias = مراجع الأسعار
campo-fotos = الصور
campo-tipo = النوع
campo-planilha = جدول البيانات
campo-linha = السطر ⁨{ $n }⁩

## ما الخطأ في الحقل

inv-titulo = أعطِ القطعة اسمًا (مثال: 1 جنيه 1930)
inv-quantidade = الكمية 1 على الأقل
inv-estado = الحالة خارج مقياس هذا النوع
inv-pago-negativo = لا يمكن أن يكون المبلغ المدفوع سالبًا
inv-moeda = استخدم رمز العملة المكوّن من 3 أحرف (BRL، USD، EUR)
inv-referencia-valor = يجب أن تكون قيمة المرجع أكبر من صفر
inv-referencia-data = يُكتب تاريخ المرجع بالصيغة YYYY-MM-DD
inv-referencia-url = يبدأ عنوان المرجع بـ https://
msg-tipo-invalido = استخدم moeda أو cedula أو selo أو carta أو medalha أو outro

## رسائل المحرّك

msg-foto-nao-encontrada = الصورة غير موجودة في المجموعة
msg-item-sem-foto = لا توجد صورة للعنصر بعد
msg-foto-fora = صورة خارج المجموعة: ⁨{ $arquivo }⁩
msg-foto-grande-demais = الملف كبير جدًا (أكثر من 80 ميغابايت)
msg-foto-formato-desconhecido = صيغة غير معروفة (استخدم JPEG أو PNG أو WebP)
msg-foto-formato-nao-suportado = صيغة غير مدعومة (استخدم JPEG أو PNG أو WebP)
msg-gravado-nao-confere = الملف المكتوب لا يطابق الأصل (هل في القرص مشكلة؟)
msg-versao-mais-nova = حُفظت المجموعة بإصدار أحدث من Orbisle؛ حدِّث التطبيق
msg-planilha-sem-titulo = عمود title (أو name) غير موجود
msg-onnx-ausente = لم يُعثر على ONNX Runtime في ⁨{ $caminho }⁩
msg-onnx-falhou = تعذّر تحميل ONNX Runtime: ⁨{ $mensagem }⁩
msg-modelo-nao-baixado = لم يُنزَّل النموذج بعد
msg-modelo-sem-entrada = لا يحتوي النموذج على مُدخل
msg-modelo-sem-vetor = لم يُرجِع النموذج المتجه المتوقع
msg-modelo-criar-pasta = تعذّر إنشاء ⁨{ $caminho }⁩ (⁨{ $mensagem }⁩)
msg-modelo-baixar = تعذّر تنزيل النموذج (⁨{ $mensagem }⁩). تحقّق من الاتصال بالإنترنت وحاول مرة أخرى.
msg-modelo-parou = توقّف التنزيل في منتصفه (⁨{ $mensagem }⁩). حاول مرة أخرى.
msg-modelo-gravar = تعذّرت الكتابة في ⁨{ $caminho }⁩ (⁨{ $mensagem }⁩). هل امتلأ القرص؟
msg-modelo-diferente = وصل الملف مختلفًا عمّا كان متوقعًا فحُذف. حاول مرة أخرى.
msg-modelo-nao-confere = ليس ⁨{ $caminho }⁩ ملف النموذج (الحجم أو SHA-256 غير مطابق).
msg-nenhuma-aberta = لا توجد مجموعة مفتوحة
msg-nao-encontrado = غير موجود: ⁨{ $caminho }⁩
msg-nao-e-relatorio = ليس تقريرًا: ⁨{ $caminho }⁩
msg-endereco-nao-permitido = العنوان غير مسموح به
msg-destino-da-colecao = هذا الملف جزء من المجموعة ولا يمكن استبداله؛ اختر مكانًا آخر
colecao-padrao = مجموعتي

## تنبيهات حول الصورة

aviso-foto-escura = الصورة مظلمة: صوِّر قرب نافذة ومن دون فلاش
aviso-foto-clara = الصورة ساطعة جدًا: اللمعان يُخفي التفاصيل
aviso-foto-borrada = الصورة غير واضحة: ثبِّت الهاتف والمس القطعة لضبط التركيز
aviso-foto-pequena = الصورة صغيرة: قد لا تظهر تفاصيل مثل التاريخ وعلامة دار السك

## أنواع القطع

tipo-moeda = عملة معدنية
tipo-cedula = عملة ورقية
tipo-selo = طابع بريدي
tipo-carta = بطاقة أو ملصق
tipo-medalha = ميدالية أو عملة رمزية
tipo-outro = أخرى

## فئات البطاقات التي يقترحها التعرّف

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = بطاقات رياضية
linha-figurinha = ملصق ألبوم

## روابط البحث

link-catalogo = التعرّف على القطعة ومراجعة الكتالوج
link-vendidas = مبيعات مكتملة (السعر المدفوع فعلًا)
link-anuncios = إعلانات في البرازيل (السعر المطلوب)
link-imagens = المقارنة بصور قطع أخرى
site-google-imagens = صور Google

## مقاييس الحالة: الرمز والاسم وما يجب فحصه. لكل بلد رموزه الخاصة.

grau-moedas-ut-sigla = G
grau-moedas-ut-nome = مستهلكة
grau-moedas-ut-desc = متآكلة بشدة: لا يظهر التصميم إلا في خطوطه الخارجية، وقد تكون الكتابة ناقصة، لكن التاريخ ما زال مقروءًا.
grau-moedas-r-sigla = VG
grau-moedas-r-nome = مقبولة
grau-moedas-r-desc = التصميم والكتابة مقروءان، لكن التفاصيل الدقيقة اختفت؛ وقد تكون الحافة متآكلة.
grau-moedas-bc-sigla = F
grau-moedas-bc-nome = جيدة
grau-moedas-bc-desc = تآكل منتظم وظاهر على القطعة كلها؛ التفاصيل الرئيسية ظاهرة، أما الدقيقة فلا.
grau-moedas-mbc-sigla = VF
grau-moedas-mbc-nome = جيدة جدًا
grau-moedas-mbc-desc = تآكل خفيف على المواضع البارزة (الشعر، الأوراق، الوجه)؛ تكاد التفاصيل كلها تكون ظاهرة.
grau-moedas-sob-sigla = XF
grau-moedas-sob-nome = ممتازة
grau-moedas-sob-desc = مجرد أثر تآكل على أعلى المواضع البارزة؛ وما زال جزء من لمعان السك ظاهرًا.
grau-moedas-fc-sigla = UNC
grau-moedas-fc-nome = غير متداولة
grau-moedas-fc-desc = لا تآكل ناتجًا عن التداول؛ قد توجد آثار احتكاك من كيس المصرف، لكن اللمعان أصلي.

grau-cedulas-ut-sigla = G
grau-cedulas-ut-nome = مستهلكة
grau-cedulas-ut-desc = كثيرة التداول: تمزقات وبقع وزوايا ناقصة أو أجزاء ملصقة.
grau-cedulas-bc-sigla = F
grau-cedulas-bc-nome = جيدة
grau-cedulas-bc-desc = طيّات كثيرة وورق ليّن واتساخ وزوايا مستديرة، لكنها كاملة.
grau-cedulas-mbc-sigla = VF
grau-cedulas-mbc-nome = جيدة جدًا
grau-cedulas-mbc-desc = متداولة: عدة طيّات ظاهرة، والورق ما زال متماسكًا، ولا تمزقات كبيرة.
grau-cedulas-sob-sigla = XF
grau-cedulas-sob-nome = ممتازة
grau-cedulas-sob-desc = حتى ثلاث طيّات خفيفة، وورق متماسك ونظيف، وألوان زاهية.
grau-cedulas-fe-sigla = UNC
grau-cedulas-fe-nome = غير متداولة
grau-cedulas-fe-desc = لم تُتداول قط: بلا طيّات، وزوايا حادة، وورق بتماسكه الأصلي.

grau-selos-danificado-sigla = DMG
grau-selos-danificado-nome = تالف
grau-selos-danificado-desc = تمزق، أو سنّ ناقصة، أو بقعة، أو ترقّق في الظهر، أو ختم يشوّه التصميم.
grau-selos-usado-sigla = U
grau-selos-usado-nome = مستعمل (مختوم)
grau-selos-usado-desc = مرّ بالبريد وعليه ختم. تزيد قيمته إذا كان الختم خفيفًا ومقروءًا وبعيدًا عن الوجه في التصميم.
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = جديد بلا صمغ
grau-selos-sem-goma-desc = لم يُستعمل، لكن الصمغ على ظهره زال أو لم يوجد أصلًا.
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = جديد بأثر مفصلة
grau-selos-com-charneira-desc = لم يُستعمل وصمغه الأصلي باقٍ، لكن عليه أثر مفصلة (الورقة الصغيرة التي يُثبَّت بها في الألبوم).
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = جديد بلا أثر مفصلة
grau-selos-perfeito-desc = صمغ أصلي سليم، بلا أثر مفصلة، وأسنان كاملة، وتوسيط جيد.

grau-cartas-ruim-sigla = P
grau-cartas-ruim-nome = رديئة
grau-cartas-ruim-desc = ثنيات، أو تمزقات، أو بقع ماء، أو كتابة، أو أجزاء ناقصة.
grau-cartas-jogada-sigla = PL
grau-cartas-jogada-nome = مستعملة كثيرًا في اللعب
grau-cartas-jogada-desc = الحواف والزوايا متآكلة كثيرًا، مع خدوش وربما ثنية خفيفة.
grau-cartas-leve-sigla = LP
grau-cartas-leve-nome = مستعملة قليلًا في اللعب
grau-cartas-leve-desc = تآكل بسيط في الحواف والزوايا، بلا ثنيات.
grau-cartas-quase-sigla = NM
grau-cartas-quase-nome = شبه جديدة
grau-cartas-quase-desc = عيوب طفيفة جدًا لا تُرى إلا عن قرب؛ توسيط جيد.
grau-cartas-nova-sigla = M
grau-cartas-nova-nome = جديدة
grau-cartas-nova-desc = خارجة لتوّها من العبوة: زوايا مثالية، بلا خدوش، وتوسيط جيد. الدرجات الرسمية 9–10 لا تمنحها إلا شركة تقييم معتمدة.

grau-outros-ruim-sigla = P
grau-outros-ruim-nome = رديئة
grau-outros-ruim-desc = تالفة أو ناقصة.
grau-outros-usada-sigla = U
grau-outros-usada-nome = مستعملة
grau-outros-usada-desc = آثار استعمال ظاهرة، لكنها كاملة.
grau-outros-boa-sigla = G
grau-outros-boa-nome = جيدة
grau-outros-boa-desc = استعمال قليل، بلا عيوب ظاهرة.
grau-outros-nova-sigla = LN
grau-outros-nova-nome = كالجديدة
grau-outros-nova-desc = بلا آثار استعمال.

## التقرير (HTML)

rel-sub = مجموعة «⁨{ $nome }⁩» · ⁨{ $data }⁩
rel-itens-pecas = ⁨{ $itens ->
    [zero] لا عناصر
    [one] عنصر واحد
    [two] عنصران
    [few] ⁨{ $qtd_itens }⁩ عناصر
    [many] ⁨{ $qtd_itens }⁩ عنصرًا
   *[other] ⁨{ $qtd_itens }⁩ عنصر
}⁩ · ⁨{ $pecas ->
    [zero] لا قطع
    [one] قطعة واحدة
    [two] قطعتان
    [few] ⁨{ $qtd_pecas }⁩ قطع
    [many] ⁨{ $qtd_pecas }⁩ قطعة
   *[other] ⁨{ $qtd_pecas }⁩ قطعة
}⁩
rel-pago = المدفوع: ⁨{ $valor }⁩
rel-faixa = النطاق التقديري: من ⁨{ $min }⁩ إلى ⁨{ $max }⁩ (الوسيط ⁨{ $med }⁩)
rel-sem-referencia = ⁨{ $qtd }⁩ بلا مرجع سعري
rel-col-foto = الصورة
rel-col-peca = القطعة
rel-col-estado = الحالة
rel-col-qtd = الكمية
rel-col-pago = المدفوع
rel-col-faixa = النطاق التقديري
rel-col-onde = مكان الحفظ
rel-de-a = من ⁨{ $min }⁩ إلى ⁨{ $max }⁩
rel-referencias = ⁨{ $n ->
    [zero] لا مراجع
    [one] مرجع واحد
    [two] مرجعان
    [few] ⁨{ $qtd }⁩ مراجع
    [many] ⁨{ $qtd }⁩ مرجعًا
   *[other] ⁨{ $qtd }⁩ مرجع
}⁩
rel-poucas = ، وهي قليلة
rel-aviso = يحسب Orbisle النطاق التقديري من مراجع الأسعار المسجّلة لكل قطعة (المبيعات والإعلانات). وهو ليس شهادة خبرة ولا تقييمًا رسميًا ولا عرض شراء؛ فالسعر الحقيقي يتوقف على المشتري، وعلى الحالة التي يُتحقَّق منها باليد، وعلى أصالة القطعة.
