// A new piece before its first save: no id, no dates, quantity 1, nothing else filled.

import type { Item, Tipo } from "./tipos";

export function item_vazio(tipo: Tipo = "moeda"): Item {
  return {
    id: "",
    tipo,
    titulo: "",
    pais: "",
    ano: "",
    valor_facial: "",
    serie: "",
    catalogo: "",
    material: "",
    estado: null,
    quantidade: 1,
    compra: null,
    guardado_em: "",
    notas: "",
    fotos: [],
    referencias: [],
    sugestao: null,
    criado: "",
    alterado: "",
  };
}
