# Orbisle：画面のテキスト。種類、状態の等級、リンク、エンジンのエラーは colecao.ftl にあります。

## 共通

de-a = { $min }～{ $max }
fechar = 閉じる
escolher = 選択
salvar = 保存
cancelar = キャンセル
agora-nao = 後で
pronto = 完了

## タイトルバーとウィンドウ

tb-seguranca = 写真はこのパソコンの外に出ません · 完全に消えるものはありません
tb-trocar-colecao = コレクションを切り替える
tb-idioma = 言語
tb-tema = ライト／ダークテーマ
win-minimizar = 最小化
win-maximizar = 最大化
win-fechar = 閉じる

## エンジンのエラー（画面での表示）

err-leitura = { $nome } を読み込めませんでした（{ $mensagem }）。
err-leitura-sem-nome = ファイルを読み込めませんでした（{ $mensagem }）。
err-gravacao = { $nome } を保存できませんでした：{ $mensagem }。失われたものはありません。前のバージョンがそのまま残っています。
err-nao-e-colecao = このフォルダーには Orbisle のコレクションがありません。colecao.json があるフォルダーを選ぶか、新しいコレクションを作成してください。
err-ja-existe = このフォルダーにはすでにコレクションがあります。「コレクションを開く」から続きを始めてください。
err-danificada = コレクションのファイルが壊れています（{ $mensagem }）。以前のバージョンはコレクション内の「copias」フォルダーにあります。復元するにはサポートにご連絡ください。
err-foto-invalida = 写真 { $nome } を開けませんでした（{ $mensagem }）。JPEG、PNG、WebP を使ってください。
err-item-nao-encontrado = このアイテムはもうコレクションにありません。
err-invalido = { $campo } の欄を確認してください：{ $mensagem }。
err-reconhecimento = 写真による認識は利用できません：{ $mensagem }。ほかの機能は通常どおり使えます。

## はじめに

dlg-onde-guardar = コレクションの保存先
dlg-pasta-colecao = コレクションのフォルダーを選択
inicio-h1 = 写真と価格つきで、あなたのコレクションを自分のパソコンに整理
inicio-lead = 硬貨、紙幣、切手、カード、メダルを、写真・状態・本当の価値とともに記録できます。
inicio-comecar = 新しいコレクションを始める
inicio-nome = コレクション名
inicio-nome-ph = 祖父の硬貨
inicio-pasta = フォルダー
inicio-pasta-dica = コレクションのすべて（ファイル、写真、以前のバージョン）はこのフォルダーに保存されます。
inicio-moeda = 金額の通貨
inicio-criar = コレクションを作成
inicio-ja-tem = すでにコレクションをお持ちですか？
inicio-ja-tem-d = 保存しているフォルダーを開いて、続きから始めましょう。
inicio-continuar = 続ける：
inicio-abrir = コレクションを開く
inicio-planilha = すべて表計算ファイルにありますか？コレクションを作成してから「表を読み込む」でアイテムを取り込めます。
promise-fotos-t = 写真は手元に
promise-fotos-d = 認識はこのパソコンで行われます。インターネットには何も送られません。
promise-perde-t = 何も失われません
promise-perde-d = 元の写真は変わらず、保存のたびに前の版が残り、削除したアイテムも戻せます。
promise-valor-t = 当て推量のない価格
promise-valor-d = 価格帯はあなたが記録した取引から出します。作られた価格表ではありません。鑑定ではありません。
inicio-versao = バージョン { $versao }

## コレクション

dlg-salvar-planilha = 表を保存
dlg-planilha-csv = CSV 表
col-planilha-salva = 表を { $caminho } に保存しました。Excel や Google スプレッドシートで開けます。
dlg-escolha-planilha = 表を選択
col-importou =
    { $n ->
        [0] コレクションに追加されたアイテムはありません。
       *[other] { $qtd } 件のアイテムをコレクションに追加しました。
    }
col-eyebrow = コレクション
col-repetidas = 重複
col-relatorio = レポート
col-exportar = 表に書き出す
col-importar = 表を読み込む
col-nova-peca = 新しいアイテム
met-itens = アイテム
met-pecas =
    { $n ->
       *[other] 重複を含めて { $qtd } 点
    }
met-faixa = 推定価格
met-sem-referencia = 価格の参考がないもの { $qtd } 件
met-todas-referencia = すべてに価格の参考があります
met-pago = 支払額の合計
met-pago-d = 購入時に記録した金額の合計
met-completar = 未入力
met-completar-v = 写真なし { $sem_foto } · 状態なし { $sem_estado }
met-completar-d = 写真と状態があると、価格帯の信頼性が上がります
col-buscar-ph = 名前、国、年、カタログで検索…
col-buscar = コレクション内を検索
col-todos = すべて
col-removidos = 削除済み
col-nada = この条件に合うものはありません。
col-vazia = コレクションはまだ空です。
col-nada-d = 検索を変えるか、別の種類を選んでください。
col-vazia-d = 「新しいアイテム」で最初の 1 点を登録しましょう。

## アイテム

ed-nome-antes-foto = 写真の前にアイテムに名前を付けてください（「瓶の中の硬貨」のような仮の名前でもかまいません）
ed-aviso-foto = { $nome }：{ $aviso }
ed-peca = アイテム
ed-sub = { $tipo } · コード { $codigo }
ed-sub-novo = わかることだけ入力してください。あとから追加できます。
ed-tirar = コレクションから削除
ed-descartar = 破棄
ed-tirar-foto = この写真を削除
lado-frente = 表
lado-verso = 裏
lado-foto = 写真
ed-mais-fotos = さらに写真を追加
ed-fotos = 写真を追加
ed-recortar = 写真の背景を切り取る
rec-titulo = 写真から認識
rec-d = アイテムの種類を提案し、コレクション内の似たアイテムを表示します。
rec-parece = 推定：{ $tipo }（{ $pct }）
rec-usar = この種類にする
rec-incerta = 確信度が低めです：写真が暗い、遠くから撮っている、周りにほかの物が写っている可能性があります。
rec-possivel-repetida = 重複の可能性
rec-nenhuma-parecida = コレクション内に似たアイテムはありません。
rec-botao = 認識する
ed-tipo = 種類
ed-nome = 名前
ed-nome-ph = 例：100円銀貨 1964
ed-pais = 国
ed-pais-ph = 例：日本
ed-ano = 年
ed-valor-facial = 額面
ed-valor-facial-ph = 例：100円
ed-catalogo = カタログ番号
ed-serie = シリーズ
ed-serie-ph = 例：Base Set
ed-material = 素材
ed-material-ph = 例：銀、青銅、紙
ed-estado = 状態
ed-estado-d = いちばん近いものを選んでください。迷ったら低いほうにしましょう。
ed-compra = 購入
ed-quantidade = 数量
ed-pagou = 支払額（{ $moeda }）
ed-quantia-invalida = { $exemplo } のように数字だけを入力してください
ed-guardada = 保管場所
ed-guardada-ph = アルバム 1、3 ページ
ed-quanto-vale = 価値
ed-quanto-vale-d = 見つけた落札や出品を記録してください。価格帯はそこから出します。
ref-onde-ph = 見た場所（オークション、サイト、店）
ref-valor-ph = 金額
ref-estado = 状態
ref-vendida = 落札済み
ref-anuncio = 出品中
ref-tirar = 参考を削除
ref-anotar = 見かけた価格を記録
faixa-com =
    { $n ->
       *[other] { $qtd } 件の参考から推定した価格帯
    }
faixa-so-vendas = （成立した取引のみ）
faixa-mesmo-estado = （同じか近い状態）
faixa-fim = 。
faixa-poucas = 参考が少なめです：信頼できる価格帯には 3 件以上の取引を記録してください。
faixa-nao-e-laudo = 鑑定ではありません。
faixa-sem = まだ参考がありません。下のサイトで調べて、見つけた価格を記録してください。
links-d = リンクはアイテムの名前、国、年、カタログ番号で検索を開きます。Tamberly はこれらのサイトと提携していません。
ed-notas = メモ
ed-notas-ph = 傷、アイテムの由来、入手先
dlg-fotos-peca = アイテムの写真
dlg-fotos = 写真

## 認識：モデルのダウンロード

dlg-arquivo-modelo = モデルファイルを選択
dlg-modelo-onnx = ONNX モデル
mod-titulo = 写真による認識
mod-sub = モデルを一度ダウンロードすれば、インターネットなしで使えます。
mod-tenho-arquivo = ファイルを持っています
mod-baixar = ダウンロード { $tamanho }
mod-d = 認識にはパソコン内に保存されるコンピュータービジョンのモデル（{ $nome }、ライセンス { $licenca }）を使います。写真はどこにも送信されません。ダウンロードするのはモデルだけです。
mod-faz = 最初の写真からアイテムの種類（カードならシリーズも）を提案し、似たアイテムと重複の可能性を表示します。
mod-nao-faz = アイテムを正確に特定したり価値を判断したりはしません。そこはあなたの役目です。
mod-sem-motor = モデルを動かすコンポーネント（ONNX Runtime）がこのインストールに含まれていません。Orbisle を再インストールしてください。
mod-progresso = { $feito } / { $total }

## 重複、レポート、削除済み

rep-titulo = 重複の可能性
rep-sub = 写真がとてもよく似ているアイテム。
rep-comparando = 写真を比較しています…
rep-nenhuma = 重複の可能性はありません。
relp-titulo-padrao = 目録：{ $nome }
dlg-salvar-relatorio = レポートを保存
relp-arquivo = { $nome } - 目録.html
dlg-pagina-html = HTML ページ
relp-titulo = コレクションのレポート
relp-sub = 写真と価格つきの、印刷・保管用の 1 ページ。
relp-abrir = レポートを開く
relp-gerar = レポートを作成
relp-campo-titulo = タイトル
relp-responsavel = 所有者
relp-responsavel-ph = お名前（任意）
relp-dica = 保険や目録づくり、家族に何があるかを伝えるのに役立ちます。
relp-salvo = レポートを { $caminho } に保存しました。
rem-titulo = 削除済み
rem-sub = コレクションから外したアイテム。元に戻せます。
rem-nenhum = 削除したアイテムはありません。
rem-voltar = 元に戻す

## サンプルコレクション（アプリの外だけ。画面の確認用）

ex-brasil = ブラジル
ex-prata = 銀
ex-leilao-sp = サンパウロのオークション
ex-feira = 骨董市
ex-pasta-cedulas = 紙幣アルバム
ex-leilao-online = ネットオークション
ex-loja = コイン専門店
ex-olho-de-boi = ブルズアイ 60 レイス
ex-cofre = 金庫
ex-notas-selo = 1843 年に発行された、ブラジル最初期の切手のひとつ。
ex-real-direitos = 1 レアル 人権記念
ex-aco-latao = 真鍮めっき鋼
ex-troco = パン屋のおつり
