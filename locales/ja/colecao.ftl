# Orbisle：エンジンのテキスト（エラー、状態の評価基準、レポート）。
# 画面もこのファイルを読み込みます。画面だけで使うテキストは colecao-telas.ftl にあります。

## エラー

erro-leitura = { $caminho } を読み込めませんでした：{ $mensagem }
erro-gravacao = { $caminho } に書き込めませんでした：{ $mensagem }
erro-nao-e-colecao = { $caminho } には Orbisle のコレクションがありません
erro-ja-existe = { $caminho } にはすでにコレクションがあります
erro-danificada = { $caminho } のコレクションファイルが破損しています（{ $mensagem }）。以前のコピーは copias フォルダーにあります
erro-foto-invalida = 写真 { $caminho } を開けませんでした：{ $mensagem }
erro-item-nao-encontrado = コレクションにアイテム { $id } はありません
erro-invalido = { $campo }：{ $mensagem }
erro-reconhecimento = 写真による識別は利用できません：{ $mensagem }

## 項目名（エラーに表示されます）

campo-titulo = 名前
campo-quantidade = 数量
campo-estado = 状態
campo-compra = 購入価格
campo-referencias = 参考価格
campo-fotos = 写真
campo-tipo = 種類
campo-planilha = 表計算ファイル
campo-linha = { $n } 行目

## 項目の問題点

inv-titulo = 名前を付けてください（例：100円銀貨 1964）
inv-quantidade = 数量は 1 以上です
inv-estado = この種類の評価基準にない状態です
inv-pago-negativo = 購入価格をマイナスにはできません
inv-moeda = 3 文字の通貨コードを使ってください（BRL、USD、EUR）
inv-referencia-valor = 参考価格の金額はゼロより大きくしてください
inv-referencia-data = 参考価格の日付は YYYY-MM-DD 形式です
inv-referencia-url = 参考価格のアドレスは https:// で始まります
msg-tipo-invalido = moeda、cedula、selo、carta、medalha、outro のいずれかを使ってください

## エンジンのメッセージ

msg-foto-nao-encontrada = コレクションに写真が見つかりません
msg-item-sem-foto = このアイテムにはまだ写真がありません
msg-foto-fora = コレクション外の写真です：{ $arquivo }
msg-foto-grande-demais = ファイルが大きすぎます（80 MB 超）
msg-foto-formato-desconhecido = 認識できない形式です（JPEG、PNG、WebP を使ってください）
msg-foto-formato-nao-suportado = 対応していない形式です（JPEG、PNG、WebP を使ってください）
msg-gravado-nao-confere = 書き込んだファイルが元のファイルと一致しません（ディスクの不具合？）
msg-versao-mais-nova = このコレクションは新しいバージョンの Orbisle で保存されています。アプリを更新してください
msg-planilha-sem-titulo = title（または name）列がありません
msg-onnx-ausente = { $caminho } に ONNX Runtime が見つかりません
msg-onnx-falhou = ONNX Runtime を読み込めませんでした：{ $mensagem }
msg-modelo-nao-baixado = モデルはまだダウンロードされていません
msg-modelo-sem-entrada = モデルに入力がありません
msg-modelo-sem-vetor = モデルが期待したベクトルを返しませんでした
msg-modelo-criar-pasta = { $caminho } を作成できませんでした（{ $mensagem }）
msg-modelo-baixar = モデルをダウンロードできませんでした（{ $mensagem }）。インターネット接続を確認して、もう一度お試しください。
msg-modelo-parou = ダウンロードが途中で止まりました（{ $mensagem }）。もう一度お試しください。
msg-modelo-gravar = { $caminho } に書き込めませんでした（{ $mensagem }）。ディスクの空き容量は足りていますか？
msg-modelo-diferente = 受信したファイルが想定と異なるため破棄しました。もう一度お試しください。
msg-modelo-nao-confere = { $caminho } はモデルファイルではありません（サイズまたは SHA-256 が一致しません）。
msg-nenhuma-aberta = 開いているコレクションがありません
msg-nao-encontrado = 見つかりません：{ $caminho }
msg-nao-e-relatorio = レポートではありません：{ $caminho }
msg-endereco-nao-permitido = 許可されていないアドレスです
msg-destino-da-colecao = このファイルはコレクションの一部のため置き換えられません。別の場所を選んでください
colecao-padrao = マイコレクション

## 写真についての注意

aviso-foto-escura = 写真が暗すぎます：窓の近くで、フラッシュなしで撮影してください
aviso-foto-clara = 写真が明るすぎます：光の反射で細部が見えません
aviso-foto-borrada = 写真がぼやけています：スマートフォンを固定し、アイテムをタップしてピントを合わせてください
aviso-foto-pequena = 写真が小さすぎます：年号やミントマークなどの細部が写らないおそれがあります

## アイテムの種類

tipo-moeda = 硬貨
tipo-cedula = 紙幣
tipo-selo = 切手
tipo-carta = カード・シール
tipo-medalha = メダル・トークン
tipo-outro = その他

## 識別で提案されるカードの種類

linha-pokemon = Pokémon
linha-magic = Magic: The Gathering
linha-yugioh = Yu-Gi-Oh!
linha-esporte = スポーツカード
linha-figurinha = アルバム用シール

## 検索リンク

link-catalogo = 特定してカタログを見る
link-vendidas = 落札・成約済み（実際に支払われた価格）
link-anuncios = ブラジルの出品（売り手の希望価格）
link-imagens = ほかのアイテムの写真と比べる
site-google-imagens = Google 画像検索

## 状態の評価基準：略号、名称、見るべき点。略号は国ごとに異なります。

grau-moedas-ut-sigla = 劣
grau-moedas-ut-nome = 劣品
grau-moedas-ut-desc = 摩耗が激しい状態：図柄は輪郭だけで、銘文は欠けていることもありますが、年号はまだ読めます。
grau-moedas-r-sigla = 並下
grau-moedas-r-nome = 並下品
grau-moedas-r-desc = 図柄と銘文は読めますが、細かな部分は消えています。縁が摩耗していることもあります。
grau-moedas-bc-sigla = 並
grau-moedas-bc-nome = 並品
grau-moedas-bc-desc = 全体に均一で目に見える摩耗があります。主な図柄は見えますが、細部は見えません。
grau-moedas-mbc-sigla = 美
grau-moedas-mbc-nome = 美品
grau-moedas-mbc-desc = 高い部分（髪、葉、顔）に軽い摩耗があります。細部はほぼすべて見えます。
grau-moedas-sob-sigla = 極美
grau-moedas-sob-nome = 極美品
grau-moedas-sob-desc = 最も高い部分にわずかな摩耗があるだけで、ミントラスター（製造時の光沢）が一部残っています。
grau-moedas-fc-sigla = 未
grau-moedas-fc-nome = 未使用
grau-moedas-fc-desc = 流通による摩耗はありません。銀行の袋による当たり傷があることもありますが、光沢は製造時のままです。

grau-cedulas-ut-sigla = 劣
grau-cedulas-ut-nome = 劣品
grau-cedulas-ut-desc = 使い込まれた状態：破れ、しみ、角の欠け、テープ貼りがあります。
grau-cedulas-bc-sigla = 並
grau-cedulas-bc-nome = 並品
grau-cedulas-bc-desc = 折り目が多く紙に張りがなく、汚れや角の丸みがありますが、欠けはありません。
grau-cedulas-mbc-sigla = 美
grau-cedulas-mbc-nome = 美品
grau-cedulas-mbc-desc = 流通品：目に見える折り目がいくつかありますが、紙にはまだ張りがあり、大きな破れはありません。
grau-cedulas-sob-sigla = 極美
grau-cedulas-sob-nome = 極美品
grau-cedulas-sob-desc = 軽い折り目が三つまで。紙に張りがあって清潔で、色も鮮やかです。
grau-cedulas-fe-sigla = 未
grau-cedulas-fe-nome = 未使用（ピン札）
grau-cedulas-fe-desc = 流通したことがない状態：折り目がなく、角はとがり、紙は発行時の張りを保っています。

grau-selos-danificado-sigla = 難
grau-selos-danificado-nome = 難あり
grau-selos-danificado-desc = 破れ、目打ちの欠け、しみ、裏面の薄れ、または図案を損なう消印があります。
grau-selos-usado-sigla = 使
grau-selos-usado-nome = 使用済（消印あり）
grau-selos-usado-desc = 郵便に使われ、消印があります。消印が軽く読みやすく、図案の顔にかかっていないほど価値が上がります。
grau-selos-sem-goma-sigla = (*)
grau-selos-sem-goma-nome = 未使用・糊なし
grau-selos-sem-goma-desc = 使われていませんが、裏糊が取れているか、もともとありません。
grau-selos-com-charneira-sigla = *
grau-selos-com-charneira-nome = 未使用・ヒンジ跡あり
grau-selos-com-charneira-desc = 使われておらず裏糊も元のままですが、ヒンジ（アルバムに貼るための小さな紙片）の跡があります。
grau-selos-perfeito-sigla = **
grau-selos-perfeito-nome = 未使用・ヒンジ跡なし
grau-selos-perfeito-desc = 裏糊は元のまま無傷で、ヒンジ跡がなく、目打ちはそろい、図案の中心も合っています。

grau-cartas-ruim-sigla = D
grau-cartas-ruim-nome = ダメージ大
grau-cartas-ruim-desc = 折れ、破れ、水じみ、書き込み、または欠けがあります。
grau-cartas-jogada-sigla = C
grau-cartas-jogada-nome = 使用感あり
grau-cartas-jogada-desc = ふちと角がかなり擦れ、傷があり、軽い折れがあることもあります。
grau-cartas-leve-sigla = B
grau-cartas-leve-nome = 使用感少なめ
grau-cartas-leve-desc = ふちと角に小さな擦れがありますが、折れはありません。
grau-cartas-quase-sigla = A
grau-cartas-quase-nome = 美品
grau-cartas-quase-desc = 近くで見てわかる程度のごく小さな欠点だけで、センタリングも良好です。
grau-cartas-nova-sigla = S
grau-cartas-nova-nome = 新品同様
grau-cartas-nova-desc = パックから出したばかりの状態：角は完全で傷はなく、センタリングも良好です。9～10 の公式評価は鑑定会社だけが付けられます。

grau-outros-ruim-sigla = 難
grau-outros-ruim-nome = 難あり
grau-outros-ruim-desc = 破損しているか、欠けがあります。
grau-outros-usada-sigla = 中
grau-outros-usada-nome = 中古
grau-outros-usada-desc = 使用の跡が見えますが、欠けはありません。
grau-outros-boa-sigla = 良
grau-outros-boa-nome = 良好
grau-outros-boa-desc = あまり使われておらず、目立つ欠点はありません。
grau-outros-nova-sigla = 新
grau-outros-nova-nome = 新品同様
grau-outros-nova-desc = 使用の跡はありません。

## レポート（HTML）

rel-sub = コレクション「{ $nome }」 · { $data }
rel-itens-pecas = { $itens ->
   *[other] 登録 { $qtd_itens } 件
} · { $pecas ->
   *[other] 合計 { $qtd_pecas } 点
}
rel-pago = 購入価格：{ $valor }
rel-faixa = 推定価格帯：{ $min }～{ $max }（中央値 { $med }）
rel-sem-referencia = 参考価格なし { $qtd } 件
rel-col-foto = 写真
rel-col-peca = アイテム
rel-col-estado = 状態
rel-col-qtd = 数量
rel-col-pago = 購入価格
rel-col-faixa = 推定価格帯
rel-col-onde = 保管場所
rel-de-a = { $min }～{ $max }
rel-referencias = { $n ->
   *[other] 参考価格 { $qtd } 件
}
rel-poucas = （少なめ）
rel-aviso = 推定価格帯は、アイテムごとに記録された参考価格（落札・成約と出品）から Orbisle が算出したものです。鑑定書でも公式の評価でも買取の申し出でもありません。実際の価格は、買い手、手に取って確かめた状態、そして真贋によって決まります。
