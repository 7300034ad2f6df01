; Scenery Mirel - textos em português (de Portugal)
; Each message line: its number, a blank, the text. A text must not begin
; with a digit, a sign, a point or an E followed by a digit.
; Message 16 follows the number 65 directly, so it begins with a
; no-break space (code A0), which the reader does not trim.
; Message 5 is shown alone and also followed by a blank and the
; simulator's folder, so it must read well both ways.

LanguageName = Português

1 Scenery Mirel - Créditos
4 Pasta do Flight Simulator
5 O Flight Simulator 6.0 não foi encontrado. O Scenery Mirel precisa da biblioteca de cenários world.vis na subpasta scenery da pasta do simulador
6 Scenery Mirel para o Flight Simulator 6.0
7 Primavera
8 Verão
9 Outono
10 Inverno
12 Espaço livre em disco insuficiente para instalar em
13 São necessários pelo menos 65 MB de espaço livre. Clique no sinal de aviso para escolher outra pasta.
14 Instalar o Scenery Mirel
15 na pasta seguinte
16  MB de espaço livre em disco necessários
17 O Scenery Mirel foi instalado em
18 Estação das texturas
19 O Flight Simulator 6.0 não foi encontrado. Não é possível instalar o Scenery Mirel e o programa vai terminar.
20 Criar a pasta Mirel em:
21 Espaço em disco insuficiente - clique aqui para escolher outra pasta
22 Scenery Mirel - Estação:
24 Mudança de estação
25 Mudar as texturas do cenário para
26 As texturas da nova estação foram instaladas.
27 Desinstalar o Scenery Mirel
28 Iniciar o Flight Simulator 6.0
29 Créditos do Scenery Mirel
30 Instalar o Scenery Mirel
31 A copiar o ficheiro
32 O Scenery Mirel foi desinstalado.

; 33 to 47: the windows, the screens' areas, screen readers, one launcher at a time.

; 48 to 59: the progress of a long copy and its Cancel.
48 Cancelar
49 Parar a instalação? Nada será alterado.
50 Parar a mudança de estação? Nada será alterado.
51 A instalação foi interrompida. O Flight Simulator 6.0 ficou como estava.
52 A mudança de estação foi interrompida. As texturas ficaram como estavam.
53 %1 de %2 MB
54 Faltam cerca de %1 segundos
55 Falta cerca de um minuto
56 Faltam cerca de %1 minutos
57 A instalar o Scenery Mirel
58 A mudar as texturas da estação

; 60 to 100: the install, the season switch, the uninstall and the record of what they did.
