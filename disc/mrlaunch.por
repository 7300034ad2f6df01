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
33 Unidade
34 Pasta
35 &OK
36 &Cancelar
37 A unidade %1 não está pronta. Introduza um disco ou escolha outra unidade.
38 Não é possível ler a unidade %1 (erro %2).
39 Premir
40 Instala o Scenery Mirel em %1: copia os ficheiros (65 MB), acrescenta a sua zona à biblioteca de cenários do simulador e regista a instalação para a desinstalação.
41 Remove o Scenery Mirel de %1 e a sua zona da biblioteca de cenários e, em seguida, fecha o programa. Os ficheiros que acrescentou são mantidos.
42 Inicia o Flight Simulator 6.0 a partir de %1.
43 Coloca as texturas desta estação. As teclas de seta passam de uma estação para outra.
44 O programa Scenery Mirel está aberto. Feche-o e volte a iniciar a desinstalação. Nada foi removido.
46 Não foi encontrado nenhum ficheiro de idioma (mrlaunch.eng, mrlaunch.ita, ...) em %1.
47 Escolher a pasta do Flight Simulator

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
60 O Scenery Mirel foi instalado, mas o disco em %1 já não pode ser lido: o programa não consegue mostrar o seu ecrã e vai terminar. Volte a colocar o disco na unidade e inicie novamente o programa.
63 A biblioteca de cenários %1 é só de leitura, pelo que não é possível adicionar-lhe a área do Scenery Mirel. Retire o atributo Só de leitura e instale novamente.
64 O ficheiro %1 está aberto no Flight Simulator ou noutro programa, pelo que o Scenery Mirel não o pode substituir. Feche-o e clique em Repetir. Ainda nada foi alterado.
65 O Scenery Mirel não pode substituir %1: o sistema nega-lhe o acesso. Permita que o ficheiro seja alterado e clique em Repetir. Ainda nada foi alterado.
66 %1 é uma ligação. O Scenery Mirel não escreve nada através de ligações: coloque no seu lugar o próprio ficheiro ou pasta e instale novamente. Nada foi alterado.
67 O Scenery Mirel teria de guardar o seu ficheiro %1 com um nome de mais de 259 carateres, o que o Windows não suporta. Mova o simulador para uma pasta com um caminho mais curto e instale novamente. Nada foi alterado.
68 O Scenery Mirel só se instala numa pasta de uma unidade, como C:\FS6; %1 não o é. Nada foi alterado.
69 O Scenery Mirel está instalado em %1. Desinstale-o primeiro e depois instale-o em %2. Nada foi alterado.
70 A instalação anulou todas as alterações que tinha feito: o simulador está como estava antes.
71 A mudança de estação anulou todas as alterações que tinha feito: as texturas são as da estação anterior.
72 Ainda não foi possível repor os seguintes itens, porque o Flight Simulator ou outro programa os tem abertos:
73 Feche o Flight Simulator e volte a iniciar o Scenery Mirel: este anulará as restantes alterações.
74 %1 foi alterado depois de o Scenery Mirel o ter escrito e foi deixado como está.
75 O seu ficheiro foi guardado como %1, porque o nome já está ocupado.
76 %1 consta do registo, mas não é nada que o Scenery Mirel escreva: não foi tocado.
77 O Scenery Mirel foi interrompido durante uma instalação. Todas as alterações dessa instalação foram anuladas: o simulador está como estava antes.
78 O Scenery Mirel foi interrompido durante uma mudança de estação. A mudança foi anulada: as texturas são as da estação anterior.
79 O Scenery Mirel foi interrompido mesmo no fim de uma instalação ou mudança de estação. Todas as alterações já tinham sido feitas e a operação foi agora concluída.
80 Uma desinstalação do Scenery Mirel foi interrompida antes do fim. Volte a desinstalar para a concluir.
81 Não foi possível ler o registo de uma operação não concluída, pelo que nada do que contém foi executado. Foi posto de parte como %1.
82 Não foi possível ler o registo de uma operação não concluída, pelo que nada do que contém foi executado, e o registo foi removido.
83 No local onde o Scenery Mirel guarda o registo das operações, %1, existe algo que não pode remover em segurança. Remova-o e volte a iniciar o Scenery Mirel.
84 A desinstalação não está concluída: os seguintes itens estão abertos no Flight Simulator ou noutro programa:
85 Feche-os e volte a desinstalar: até lá, o Scenery Mirel continua instalado.
86 %1 foi alterado depois da instalação e foi mantido.
87 %1 é uma ligação: nem a ligação nem o seu destino foram tocados.
88 %1 é uma ligação a uma pasta: nada foi eliminado através dela, e fica com tudo o que contém.
89 A pasta %1 foi mantida: ainda contém itens que a instalação não colocou.
90 O munich.bgl mantém a alteração do Scenery Mirel: a instalação não guardou nenhuma cópia do original.
91 As áreas Mirel mais antigas que a instalação desativou continuam desativadas na biblioteca de cenários.
92 … e mais %1 deixados no seu lugar.
93 Não é possível desinstalar o Scenery Mirel: o Registo indica como sua pasta "%1", que não é uma pasta criada pela instalação (um caminho completo terminado em \Mirel). Nada foi removido.
94 O Scenery Mirel foi instalado por uma versão anterior, que não guardava registo dos seus ficheiros. Inicie a desinstalação a partir do CD do Scenery Mirel. Nada foi removido.
95 A pasta %1 do Scenery Mirel não existe, pelo que não é possível mudar as texturas. Instale novamente o Scenery Mirel.
96 A área do Scenery Mirel continua na biblioteca de cenários %1, que é uma ligação.
97 O ficheiro %1 está aberto no Flight Simulator ou noutro programa, pelo que o Scenery Mirel não pode ser removido agora. Feche-o e clique em Repetir. Ainda nada foi removido.
