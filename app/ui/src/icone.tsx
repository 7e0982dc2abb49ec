// The screens' icons: a square of s px that never stretches or shrinks in a row.

import {
  Archive,
  BookOpen,
  Camera,
  Copy,
  Download,
  ExternalLink,
  Eye,
  FileText,
  FolderOpen,
  ImagePlus,
  Languages,
  Loader,
  Moon,
  Plus,
  RotateCcw,
  ScanSearch,
  Search,
  ShieldCheck,
  Sparkles,
  Sun,
  Trash,
  TriangleAlert,
  Upload,
  WifiOff,
  X,
} from "lucide-preact";

const ICONES = {
  archive: Archive,
  "book-open": BookOpen,
  camera: Camera,
  copy: Copy,
  download: Download,
  "external-link": ExternalLink,
  eye: Eye,
  "file-text": FileText,
  "folder-open": FolderOpen,
  "image-plus": ImagePlus,
  languages: Languages,
  loader: Loader,
  moon: Moon,
  plus: Plus,
  "rotate-ccw": RotateCcw,
  "scan-search": ScanSearch,
  search: Search,
  "shield-check": ShieldCheck,
  sparkles: Sparkles,
  sun: Sun,
  trash: Trash,
  "triangle-alert": TriangleAlert,
  upload: Upload,
  "wifi-off": WifiOff,
  x: X,
} as const;

export type NomeDoIcone = keyof typeof ICONES;

// Inline lengths carry their unit: the page's renderer sets a bare number as it is, which is no
// length at all.
export function Icone(props: { icone: NomeDoIcone; s?: number; style?: Record<string, string> }) {
  const Desenho = ICONES[props.icone];
  const s = props.s ?? 16;
  const lado = `${s}px`;
  return <Desenho size={s} aria-hidden="true" style={{ flex: "none", width: lado, height: lado, ...props.style }} />;
}

// The busy state of a button: the loader turning once a second in place of its icon.
export function Girando(props: { s?: number }) {
  const s = props.s ?? 16;
  const lado = `${s}px`;
  return <Loader size={s} aria-hidden="true" class="spin" style={{ flex: "none", width: lado, height: lado }} />;
}
