{ tdbftool: writes and reads dBase tables through Free Pascal's TDbf, so that
  tests can check our tables against another program (levels 3, 4 and 7).

  Command line (exit code 0 on success; on failure a message on stderr, 1):
    tdbftool create FILE LEVEL SPEC [ROW ...]
        Creates FILE (level 3, 4 or 7) and appends the rows.
        SPEC  fields separated by ',': NAME:TYPE:LENGTH[:DECIMALS], TYPE the
              dBase type letter (C N F L D; level 7 also I O + @).
        ROW   values in field order separated by '|'; an empty value leaves
              the field blank (NULL); a row starting with '*' is deleted
              after it is written; values of '+' fields are ignored (the
              table numbers them itself).
    tdbftool append FILE ROW        Appends one row (same ROW syntax).
    tdbftool update FILE RECNO NAME=VALUE ...
        Changes fields of record RECNO (numbered from 1, deleted ones too);
        an empty VALUE sets NULL.
    tdbftool delete FILE RECNO      Marks record RECNO deleted.
    tdbftool dump FILE
        Prints every record as one JSON object per line, in file order:
        {"_recno":1,"_deleted":false,"NAME":"text","N":1.5,...}; NULL is
        null. Field names as stored.

  Values: text UTF-8 on the command line and in the output, stored as
  Windows-1252; numbers with '.'; L as T/F (dump: true/false); D as
  YYYY-MM-DD; @ as YYYY-MM-DDTHH:MM:SS.ZZZ. }
program tdbftool;

{$mode objfpc}{$H+}

uses
  SysUtils, Classes, DB, dbf, dbf_fields;

const
  { Windows-1252 0x80..0x9F; 0 where the code page has no character }
  High1252: array[$80..$9F] of Word = (
    $20AC, 0, $201A, $0192, $201E, $2026, $2020, $2021, $02C6, $2030, $0160, $2039, $0152, 0, $017D, 0,
    0, $2018, $2019, $201C, $201D, $2022, $2013, $2014, $02DC, $2122, $0161, $203A, $0153, 0, $017E, $0178);

var
  Fmt: TFormatSettings;

procedure Fail(const Msg: string);
begin
  WriteLn(StdErr, 'tdbftool: ', Msg);
  Halt(1);
end;

function CodePointToUtf8(C: Cardinal): RawByteString;
begin
  if C < $80 then Result := Chr(C)
  else if C < $800 then Result := Chr($C0 or (C shr 6)) + Chr($80 or (C and $3F))
  else Result := Chr($E0 or (C shr 12)) + Chr($80 or ((C shr 6) and $3F)) + Chr($80 or (C and $3F));
end;

function Utf8To1252(const S: RawByteString): RawByteString;
var
  I, N, K: Integer;
  C: Cardinal;
  B: Byte;
begin
  Result := '';
  I := 1;
  while I <= Length(S) do
  begin
    B := Ord(S[I]);
    if B < $80 then begin C := B; N := 0; end
    else if B < $E0 then begin C := B and $1F; N := 1; end
    else if B < $F0 then begin C := B and $0F; N := 2; end
    else begin C := B and $07; N := 3; end;
    for K := 1 to N do
      C := (C shl 6) or (Ord(S[I + K]) and $3F);
    Inc(I, N + 1);
    if (C < $80) or ((C >= $A0) and (C <= $FF)) then
      Result := Result + Chr(C)
    else
    begin
      B := 0;
      for K := $80 to $9F do
        if High1252[K] = C then B := K;
      if B = 0 then Result := Result + '?' else Result := Result + Chr(B);
    end;
  end;
end;

function JsonText(const S: RawByteString): RawByteString;
var
  I: Integer;
  B: Byte;
begin
  Result := '"';
  for I := 1 to Length(S) do
  begin
    B := Ord(S[I]);
    case B of
      Ord('"'): Result := Result + '\"';
      Ord('\'): Result := Result + '\\';
      0..31: Result := Result + '\u' + IntToHex(B, 4);
      $80..$9F: Result := Result + CodePointToUtf8(High1252[B]);
      $A0..$FF: Result := Result + CodePointToUtf8(B);
    else
      Result := Result + Chr(B);
    end;
  end;
  Result := Result + '"';
end;

function OpenTable(const FileName: string): TDbf;
begin
  Result := TDbf.Create(nil);
  Result.FilePathFull := ExtractFilePath(ExpandFileName(FileName));
  Result.TableName := ExtractFileName(FileName);
  Result.ShowDeleted := True;
  Result.Open;
end;

procedure SetValue(F: TField; const Value: RawByteString);
begin
  if Value = '' then begin F.Clear; Exit; end;
  case F.DataType of
    ftString, ftFixedChar, ftWideString, ftMemo:
      F.AsString := Utf8To1252(Value);
    ftSmallint, ftInteger, ftWord, ftLargeint, ftAutoInc:
      F.AsLargeInt := StrToInt64(Value);
    ftFloat, ftCurrency, ftBCD:
      F.AsFloat := StrToFloat(Value, Fmt);
    ftBoolean:
      F.AsBoolean := UpCase(Value[1]) in ['T', 'Y', 'J', '1'];
    ftDate:
      F.AsDateTime := EncodeDate(StrToInt(Copy(Value, 1, 4)), StrToInt(Copy(Value, 6, 2)), StrToInt(Copy(Value, 9, 2)));
    ftDateTime, ftTimeStamp:
      F.AsDateTime := EncodeDate(StrToInt(Copy(Value, 1, 4)), StrToInt(Copy(Value, 6, 2)), StrToInt(Copy(Value, 9, 2)))
        + EncodeTime(StrToIntDef(Copy(Value, 12, 2), 0), StrToIntDef(Copy(Value, 15, 2), 0),
                     StrToIntDef(Copy(Value, 18, 2), 0), StrToIntDef(Copy(Value, 21, 3), 0));
  else
    Fail('field ' + F.FieldName + ': type not handled');
  end;
end;

procedure AppendRow(T: TDbf; Row: RawByteString);
var
  Values: TStringList;
  Deleted: Boolean;
  I: Integer;
begin
  Deleted := (Row <> '') and (Row[1] = '*');
  if Deleted then Delete(Row, 1, 1);
  Values := TStringList.Create;
  try
    Values.StrictDelimiter := True;
    Values.Delimiter := '|';
    Values.DelimitedText := Row;
    if Values.Count > T.FieldCount then Fail('row has more values than the table has fields: ' + Row);
    T.Append;
    for I := 0 to Values.Count - 1 do
      if T.Fields[I].DataType <> ftAutoInc then SetValue(T.Fields[I], Values[I]);
    T.Post;
    if Deleted then T.Delete;
  finally
    Values.Free;
  end;
end;

procedure GoToRecord(T: TDbf; RecNo: Integer);
begin
  T.First;
  while not T.EOF do
  begin
    if T.PhysicalRecNo = RecNo then Exit;
    T.Next;
  end;
  Fail('no record ' + IntToStr(RecNo));
end;

function FieldJson(F: TField): RawByteString;
begin
  if F.IsNull then Exit('null');
  case F.DataType of
    ftSmallint, ftInteger, ftWord, ftLargeint, ftAutoInc:
      Result := IntToStr(F.AsLargeInt);
    ftFloat, ftCurrency, ftBCD:
      Result := FloatToStr(F.AsFloat, Fmt);
    ftBoolean:
      if F.AsBoolean then Result := 'true' else Result := 'false';
    ftDate:
      Result := '"' + FormatDateTime('yyyy-mm-dd', F.AsDateTime) + '"';
    ftDateTime, ftTimeStamp:
      Result := '"' + FormatDateTime('yyyy-mm-dd"T"hh:nn:ss.zzz', F.AsDateTime) + '"';
  else
    Result := JsonText(F.AsString);
  end;
end;

procedure Dump(T: TDbf);
var
  I: Integer;
  Line: RawByteString;
begin
  T.First;
  while not T.EOF do
  begin
    Line := '{"_recno":' + IntToStr(T.PhysicalRecNo) + ',"_deleted":' + LowerCase(BoolToStr(T.IsDeleted, True));
    for I := 0 to T.FieldCount - 1 do
      Line := Line + ',' + JsonText(T.Fields[I].FieldName) + ':' + FieldJson(T.Fields[I]);
    WriteLn(Line + '}');
    T.Next;
  end;
end;

procedure CreateTable(const FileName: string; Level: Integer; const Spec: string);
var
  T: TDbf;
  Defs: TDbfFieldDefs;
  Fields, Parts: TStringList;
  I: Integer;
begin
  T := TDbf.Create(nil);
  Defs := TDbfFieldDefs.Create(nil);
  Fields := TStringList.Create;
  Parts := TStringList.Create;
  try
    T.FilePathFull := ExtractFilePath(ExpandFileName(FileName));
    T.TableName := ExtractFileName(FileName);
    T.TableLevel := Level;
    Fields.StrictDelimiter := True;
    Fields.Delimiter := ',';
    Fields.DelimitedText := Spec;
    Parts.StrictDelimiter := True;
    Parts.Delimiter := ':';
    for I := 0 to Fields.Count - 1 do
    begin
      Parts.DelimitedText := Fields[I];
      if Parts.Count < 3 then Fail('field spec NAME:TYPE:LENGTH[:DECIMALS] expected: ' + Fields[I]);
      with Defs.AddFieldDef do
      begin
        FieldName := Parts[0];
        NativeFieldType := Parts[1][1];
        Size := StrToInt(Parts[2]);
        if Parts.Count > 3 then Precision := StrToInt(Parts[3]);
      end;
    end;
    T.CreateTableEx(Defs);
  finally
    Parts.Free;
    Fields.Free;
    Defs.Free;
    T.Free;
  end;
end;

var
  T: TDbf;
  Cmd: string;
  I, P: Integer;
begin
  Fmt := DefaultFormatSettings;
  Fmt.DecimalSeparator := '.';
  Fmt.ThousandSeparator := #0;
  if ParamCount < 2 then Fail('usage: tdbftool create|append|update|delete|dump FILE ... (see the source header)');
  Cmd := ParamStr(1);
  try
    if Cmd = 'create' then
    begin
      if ParamCount < 4 then Fail('create FILE LEVEL SPEC [ROW ...]');
      CreateTable(ParamStr(2), StrToInt(ParamStr(3)), ParamStr(4));
    end;
    T := OpenTable(ParamStr(2));
    try
      if Cmd = 'create' then
        for I := 5 to ParamCount do AppendRow(T, ParamStr(I))
      else if Cmd = 'append' then
        AppendRow(T, ParamStr(3))
      else if Cmd = 'update' then
      begin
        GoToRecord(T, StrToInt(ParamStr(3)));
        T.Edit;
        for I := 4 to ParamCount do
        begin
          P := Pos('=', ParamStr(I));
          if P = 0 then Fail('NAME=VALUE expected: ' + ParamStr(I));
          SetValue(T.FieldByName(Copy(ParamStr(I), 1, P - 1)), Copy(ParamStr(I), P + 1, MaxInt));
        end;
        T.Post;
      end
      else if Cmd = 'delete' then
      begin
        GoToRecord(T, StrToInt(ParamStr(3)));
        T.Delete;
      end
      else if Cmd = 'dump' then
        Dump(T)
      else
        Fail('unknown command ' + Cmd);
      T.Close;
    finally
      T.Free;
    end;
  except
    on E: Exception do Fail(E.ClassName + ': ' + E.Message);
  end;
end.
