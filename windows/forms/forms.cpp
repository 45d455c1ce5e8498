/*
 * Defines the window pointers declared in forms.h; each one is null until the start-up code
 * creates its window.
 */
#include "windows/forms/forms.h"

// Any code that reads one of these before creation sees nullptr.
TForm1* Form1 = nullptr;
Tinfo* info = nullptr;
TForm12* Form12 = nullptr;
TForm14* Form14 = nullptr;
TForm15* Form15 = nullptr;
TForm4* Form4 = nullptr;
TForm9* Form9 = nullptr;
TForm3* Form3 = nullptr;
TForm21* Form21 = nullptr;
TForm22* Form22 = nullptr;
TForm24* Form24 = nullptr;
TForm20* Form20 = nullptr;
TForm27* Form27 = nullptr;
TForm30* Form30 = nullptr;
TForm35* Form35 = nullptr;
TForm47* Form47 = nullptr;
TForm16* Form16 = nullptr;
TForm13* Form13 = nullptr;
TForm17* Form17 = nullptr;
TForm2* Form2 = nullptr;
TForm33* Form33 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
Tform45* form45 = nullptr;
TForm10* Form10 = nullptr;
