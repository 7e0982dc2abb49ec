// The picture of one stored photo, asked through the bridge (cached), or the camera placeholder.

import { useEffect, useState } from "preact/hooks";

import { Icone } from "./icone";
import * as ponte from "./ponte";

export function ImagemPeca(props: { arquivo?: string | null; alt: string }) {
  const { arquivo } = props;
  const [src, set_src] = useState<string | null>(null);
  useEffect(() => {
    if (!arquivo) return;
    let valida = true;
    // A new path keeps the earlier picture until its answer comes; a late answer is dropped.
    ponte.foto(arquivo).then(
      (dados) => {
        if (valida) set_src(dados);
      },
      () => undefined,
    );
    return () => {
      valida = false;
    };
  }, [arquivo]);
  if (!arquivo || !src) {
    return (
      <div class="peca-img vazia">
        <Icone icone="camera" s={22} />
      </div>
    );
  }
  return <img class="peca-img" src={src} alt={props.alt} />;
}
